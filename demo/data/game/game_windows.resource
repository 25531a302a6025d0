<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The skip button of the dialogues; the dialog manager applies it to its own object "skip",
	     so the button is "skip/skip" from the manager. -->
	<resource name="skip_button" type="scene_resource">
		<button name="skip" model="btn_skip" local="1 0 0 0 1 0 0 0 1 920 720 -10" click_snd="button_click">
			<text name="label" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="dialogs\skip"/>
		</button>
	</resource>
	<!-- The speakers' portraits: the heroine comes in from the left, the keeper from the right;
	     each cloud shows only while its speaker talks. -->
	<resource name="heroine" type="scene_resource">
		<geometry name="portrait" model="portrait_heroine" motion="m_portrait_left" local="1 0 0 0 1 0 0 0 1 150 250 0">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
		</geometry>
		<object name="cloud" motion="m_cloud" local="1 0 0 0 1 0 0 0 1 560 130 -5">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
			<geometry name="cloud_bg" model="cloud_bg"/>
			<text name="text" model="frame_400_96" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc"/>
		</object>
	</resource>
	<resource name="keeper" type="scene_resource">
		<geometry name="portrait" model="portrait_keeper" motion="m_portrait_right" local="1 0 0 0 1 0 0 0 1 874 250 0">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
		</geometry>
		<object name="cloud" motion="m_cloud" local="1 0 0 0 1 0 0 0 1 464 130 -5">
			<add_motion name="move_in" first="0" last="1" length="0.4"/><add_motion name="dialogue_start" first="1" last="2" length="0.15"/><add_motion name="dialogue_stop" first="2" last="3" length="0.15"/><add_motion name="move_out" first="3" last="4" length="0.4"/>
			<geometry name="cloud_bg" model="cloud_bg"/>
			<text name="text" model="frame_400_96" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc"/>
		</object>
	</resource>
	<!-- The help arrows around the anchor the window is placed on, and the ring on it. -->
	<resource name="window_help" type="scene_resource">
		<geometry name="tips" model="help_tip"/>
		<geometry name="arrow_d" model="help_arrow_d" motion="m_help_bounce" local="1 0 0 0 1 0 0 0 1 0 100 -1">
			<add_motion name="appear" first="0" last="3" length="0.6"/>
		</geometry>
		<geometry name="arrow_lt" model="help_arrow_side" motion="m_help_bounce" local="1 0 0 0 1 0 0 0 1 110 0 -1">
			<add_motion name="appear" first="0" last="3" length="0.6"/>
		</geometry>
		<geometry name="arrow_rt" model="help_arrow_side" motion="m_help_bounce" local="1 0 0 0 1 0 0 0 1 -110 0 -1">
			<add_motion name="appear" first="0" last="3" length="0.6"/>
		</geometry>
	</resource>
	<!-- The diary map: a pin per location, a marker on the selected one (location0 stands for
	     none), its description, the close button, and the compass and label that move while the
	     next location loads. No "appear" clip: the looping "main" and "loading" would hold the
	     window in its appear state. -->
	<resource name="diary" type="scene_resource">
		<geometry name="map_paper" model="map_paper" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 400 0">
			<add_motion name="start" first="0" last="1" length="0.4"/><add_motion name="visible" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</geometry>
		<button name="1" model="map_pin" motion="m_fade" local="1 0 0 0 1 0 0 0 1 300 450 -2">
			<add_motion name="hide" first="1" last="2" length="0.3"/><add_motion name="show" first="0" last="1" length="0.5"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</button>
		<button name="2" model="map_pin" motion="m_fade" local="1 0 0 0 1 0 0 0 1 520 560 -2">
			<add_motion name="hide" first="1" last="2" length="0.3"/><add_motion name="show" first="0" last="1" length="0.5"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</button>
		<button name="3" model="map_pin" motion="m_fade" local="1 0 0 0 1 0 0 0 1 740 430 -2">
			<add_motion name="hide" first="1" last="2" length="0.3"/><add_motion name="show" first="0" last="1" length="0.5"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</button>
		<geometry name="location0" model="map_marker" local="1 0 0 0 1 0 0 0 1 150 650 -1" visible="false"/>
		<geometry name="location1" model="map_marker" local="1 0 0 0 1 0 0 0 1 300 450 -1" visible="false"/>
		<geometry name="location2" model="map_marker" local="1 0 0 0 1 0 0 0 1 520 560 -1" visible="false"/>
		<geometry name="location3" model="map_marker" local="1 0 0 0 1 0 0 0 1 740 430 -1" visible="false"/>
		<text name="diary_text" model="frame_400_120" local="1 0 0 0 1 0 0 0 1 512 190 -2" font_id="0" alignment="cc"/>
		<geometry name="compass" model="map_compass" motion="m_spin" local="1 0 0 0 1 0 0 0 1 860 640 -2">
			<add_motion name="main" first="0" last="4" length="2.0" loop="true"/>
		</geometry>
		<text name="loading_label" model="frame_300_32" motion="m_map_label" local="1 0 0 0 1 0 0 0 1 512 110 -2" font_id="0" alignment="cc" text_id="loading_text">
			<add_motion name="loading" first="0" last="2" length="1.0" loop="true"/><add_motion name="complete" first="2" last="3" length="0.5"/>
		</text>
		<button name="close" model="map_close" motion="m_fade" local="1 0 0 0 1 0 0 0 1 930 690 -3" click_snd="button_click">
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
