<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The skip button of the dialogues, under the clouds; the dialog manager applies it to its
	     own object "skip", so the button is "skip/skip" from the manager. -->
	<resource name="skip_button" type="scene_resource">
		<button name="skip" model="btn_skip" local="1 0 0 0 1 0 0 0 1 740 586 -10" click_snd="button_click">
			<text name="label" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="dialogs\skip"/>
		</button>
	</resource>
	<!-- The speakers' portraits: the heroine comes in from the left, the keeper from the right,
	     both high on the screen, clear of the panel's aim line and of the locations' particles
	     (the courtyard's fountain, the well's drip), which are drawn over every window. Each
	     cloud shows only while its speaker talks, with the speaker's name above the line; the
	     line wraps in its box, which lies inside the cloud's fill. -->
	<resource name="heroine" type="scene_resource">
		<geometry name="portrait" model="portrait_heroine" motion="m_portrait_left" local="1 0 0 0 1 0 0 0 1 110 560 0">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
		</geometry>
		<object name="cloud" motion="m_cloud" local="1 0 0 0 1 0 0 0 1 520 690 -5">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
			<geometry name="cloud_bg" model="cloud_bg"/>
			<text name="speaker" model="frame_440_22" local="1 0 0 0 1 0 0 0 1 0 38 -1" font_id="11" alignment="l" text_id="dialogs\speaker_heroine"/>
			<text name="text" model="frame_440_70" local="1 0 0 0 1 0 0 0 1 0 -10 -1" font_id="10" alignment="lc"/>
		</object>
	</resource>
	<resource name="keeper" type="scene_resource">
		<geometry name="portrait" model="portrait_keeper" motion="m_portrait_right" local="1 0 0 0 1 0 0 0 1 914 560 0">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
		</geometry>
		<object name="cloud" motion="m_cloud" local="1 0 0 0 1 0 0 0 1 504 690 -5">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
			<geometry name="cloud_bg" model="cloud_bg"/>
			<text name="speaker" model="frame_440_22" local="1 0 0 0 1 0 0 0 1 0 38 -1" font_id="11" alignment="r" text_id="dialogs\speaker_keeper"/>
			<text name="text" model="frame_440_70" local="1 0 0 0 1 0 0 0 1 0 -10 -1" font_id="10" alignment="lc"/>
		</object>
	</resource>
	<!-- The help: an arrow beside the anchor the window is placed on, pointing at it (arrow_d
	     from above, arrow_lt from the right, arrow_rt from the left: one downward arrow turned),
	     a ring round the anchor, and the line saying what to do, which the help manager sets
	     and moves beside the arrow, inside the screen. -->
	<resource name="window_help" type="scene_resource">
		<geometry name="tips" model="help_tip"/>
		<geometry name="arrow_d" model="help_arrow" motion="m_help_bounce" local="1 0 0 0 1 0 0 0 1 0 92 -1">
			<add_motion name="appear" first="0" last="3" length="0.6"/>
		</geometry>
		<geometry name="arrow_lt" model="help_arrow" motion="m_help_bounce" local="0 -1 0 1 0 0 0 0 1 92 0 -1">
			<add_motion name="appear" first="0" last="3" length="0.6"/>
		</geometry>
		<geometry name="arrow_rt" model="help_arrow" motion="m_help_bounce" local="0 1 0 -1 0 0 0 0 1 -92 0 -1">
			<add_motion name="appear" first="0" last="3" length="0.6"/>
		</geometry>
		<object name="line" local="1 0 0 0 1 0 0 0 1 0 170 -2">
			<geometry name="back" model="help_plate"/>
			<text name="text" model="frame_440_40" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="10" alignment="cc"/>
		</object>
	</resource>
	<!-- The diary map: a place per location, shown once played, with its picture and its name
	     under it; a ring round the selected one (location0 stands for none), its description
	     on the paper, the close button, and the compass and label that move while the next
	     location loads. No "appear" clip: the looping "main" and "loading" would hold the
	     window in its appear state. -->
	<resource name="diary" type="scene_resource">
		<geometry name="map_paper" model="map_paper" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 400 0">
			<add_motion name="start" first="0" last="1" length="0.4"/><add_motion name="visible" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</geometry>
		<text name="title" model="frame_440_40" local="1 0 0 0 1 0 0 0 1 512 680 -2" font_id="11" alignment="cc" text_id="map_title"/>
		<button name="1" model="map_place" motion="m_fade" local="1 0 0 0 1 0 0 0 1 280 430 -2">
			<add_motion name="hide" first="1" last="2" length="0.3"/><add_motion name="show" first="0" last="1" length="0.5"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="picture" model="place_courtyard" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<text name="name" model="frame_200_24" local="1 0 0 0 1 0 0 0 1 0 -78 -1" font_id="10" alignment="cc" text_id="diary\place1"/>
		</button>
		<button name="2" model="map_place" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 540 -2">
			<add_motion name="hide" first="1" last="2" length="0.3"/><add_motion name="show" first="0" last="1" length="0.5"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="picture" model="place_workshop" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<text name="name" model="frame_200_24" local="1 0 0 0 1 0 0 0 1 0 -78 -1" font_id="10" alignment="cc" text_id="diary\place2"/>
		</button>
		<button name="3" model="map_place" motion="m_fade" local="1 0 0 0 1 0 0 0 1 744 420 -2">
			<add_motion name="hide" first="1" last="2" length="0.3"/><add_motion name="show" first="0" last="1" length="0.5"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="picture" model="place_observatory" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<text name="name" model="frame_200_24" local="1 0 0 0 1 0 0 0 1 0 -78 -1" font_id="10" alignment="cc" text_id="diary\place3"/>
		</button>
		<geometry name="location0" model="map_marker" local="1 0 0 0 1 0 0 0 1 -1000 -1000 -1" visible="false"/>
		<geometry name="location1" model="map_marker" local="1 0 0 0 1 0 0 0 1 280 430 -1" visible="false"/>
		<geometry name="location2" model="map_marker" local="1 0 0 0 1 0 0 0 1 512 540 -1" visible="false"/>
		<geometry name="location3" model="map_marker" local="1 0 0 0 1 0 0 0 1 744 420 -1" visible="false"/>
		<text name="diary_text" model="frame_720_48" local="1 0 0 0 1 0 0 0 1 512 250 -2" font_id="10" alignment="cc"/>
		<geometry name="compass" model="map_compass" motion="m_spin" local="1 0 0 0 1 0 0 0 1 140 640 -2">
			<add_motion name="main" first="0" last="4" length="2.0" loop="true"/>
		</geometry>
		<text name="loading_label" model="frame_300_32" motion="m_map_label" local="1 0 0 0 1 0 0 0 1 512 160 -2" font_id="10" alignment="cc" text_id="loading_text">
			<add_motion name="loading" first="0" last="2" length="1.0" loop="true"/><add_motion name="complete" first="2" last="3" length="0.5"/>
		</text>
		<button name="close" model="map_close" motion="m_fade" local="1 0 0 0 1 0 0 0 1 890 680 -3" click_snd="button_click">
			<add_motion name="loading" first="0" last="0" length="0.1"/><add_motion name="complete" first="0" last="1" length="0.5"/><add_motion name="visible" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</button>
	</resource>
	<!-- The workshop comic: three panels, one part each of the 6 s "show"; each caption fades in
	     with its panel. -->
	<resource name="comic_workshop" type="scene_resource">
		<geometry name="bg" model="comic_bg" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<object name="root" parts="3" local="1 0 0 0 1 0 0 0 1 512 40 0">
			<geometry name="panel_1" model="comic_panel_1" motion="m_comic_1" local="1 0 0 0 1 0 0 0 1 -320 380 -1">
				<add_motion name="show" first="0" last="3" length="6.0"/>
				<text name="caption" model="frame_260_80" local="1 0 0 0 1 0 0 0 1 0 -160 -1" font_id="0" alignment="cc" text_id="comic_workshop\panel_1"/>
			</geometry>
			<geometry name="panel_2" model="comic_panel_2" motion="m_comic_2" local="1 0 0 0 1 0 0 0 1 0 380 -1">
				<add_motion name="show" first="0" last="3" length="6.0"/>
				<text name="caption" model="frame_260_80" local="1 0 0 0 1 0 0 0 1 0 -160 -1" font_id="0" alignment="cc" text_id="comic_workshop\panel_2"/>
			</geometry>
			<geometry name="panel_3" model="comic_panel_3" motion="m_comic_3" local="1 0 0 0 1 0 0 0 1 320 380 -1">
				<add_motion name="show" first="0" last="3" length="6.0"/>
				<text name="caption" model="frame_260_80" local="1 0 0 0 1 0 0 0 1 0 -160 -1" font_id="0" alignment="cc" text_id="comic_workshop\panel_3"/>
			</geometry>
		</object>
	</resource>
	<!-- The comet over the hill: the comet's sheet and its flight both run the 6 s "movie". -->
	<resource name="movie_comet" type="scene_resource">
		<geometry name="sky" model="movie_sky" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="comet" model="comet" motion="m_comet" local="1 0 0 0 1 0 0 0 1 512 500 -1">
			<add_motion name="movie" first="0" last="1" length="6.0"/>
		</geometry>
	</resource>
</resources>
