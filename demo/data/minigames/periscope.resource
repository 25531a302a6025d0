<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The periscope: the marker "esb" steps one 60 px cell per button press over the map's
	     grid of 8 rows (up) and 6 columns (right), the start cell at the map's bottom left; the
	     signal lamp turns green on the route and red off it. The scope bounds the picture. -->
	<resource name="periscope" type="scene_resource">
		<!-- The frame: its bounds are the frame box (a click outside it closes the game). A bar
		     along its top holds the description, the skip button with its fill and the close
		     button; thin rims edge the body below it. -->
		<geometry name="border" model="mg_box" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 411 0">
			<add_motion name="appear" first="0" last="1" length="0.3"/>
			<add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="bar" model="mg_bar" local="1 0 0 0 1 0 0 0 1 0 330 -1"/>
			<geometry name="rim_bottom" model="mg_rim_h" local="1 0 0 0 1 0 0 0 1 0 -353 -1"/>
			<geometry name="rim_left" model="mg_rim_v" local="1 0 0 0 1 0 0 0 1 -436 -27 -1"/>
			<geometry name="rim_right" model="mg_rim_v" local="1 0 0 0 1 0 0 0 1 436 -27 -1"/>
			<text name="description" model="frame_650_50" local="1 0 0 0 1 0 0 0 1 -102 330 -2" font_id="0" alignment="cc"/>
			<button name="skip" model="mg_skip" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 300 335 -2" click_snd="button_click">
				<add_motion name="complete" first="0" last="2" length="0.4"/>
				<text name="label" model="frame_110_34" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="minigame\skip"/>
			</button>
			<geometry name="skip_fill" model="mg_skip_fill" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 300 312 -2">
				<add_motion name="fill" first="0" last="1" length="5.0"/>
			</geometry>
			<button name="close" model="mg_close" local="1 0 0 0 1 0 0 0 1 412 330 -2" click_snd="button_click"/>
		</geometry>
		<!-- The backdrop, the same for every game: the frame's body, and the screen around it
		     down to the game panel. -->
		<geometry name="backdrop" model="mg_backdrop" local="1 0 0 0 1 0 0 0 1 512 384 40">
			<geometry name="screen" model="mg_screen" local="1 0 0 0 1 0 0 0 1 0 55 1"/>
		</geometry>
		<geometry name="scope" model="periscope_scope" local="1 0 0 0 1 0 0 0 1 512 372 0"/>
		<geometry name="map" model="periscope_map" local="1 0 0 0 1 0 0 0 1 450 370 -5"/>
		<geometry name="signal" model="periscope_signal" motion="m_signal" local="1 0 0 0 1 0 0 0 1 780 560 -20">
			<add_motion name="green" first="0" last="0" length="0.2"/>
			<add_motion name="red" first="1" last="1" length="0.2"/>
		</geometry>
		<button name="button_up" model="periscope_button" local="1 0 0 0 1 0 0 0 1 780 400 -20" click_snd="button_click">
			<geometry name="arrow" model="periscope_arrow_up" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
		</button>
		<button name="button_down" model="periscope_button" local="1 0 0 0 1 0 0 0 1 780 260 -20" click_snd="button_click">
			<geometry name="arrow" model="periscope_arrow_down" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
		</button>
		<button name="button_left" model="periscope_button" local="1 0 0 0 1 0 0 0 1 710 330 -20" click_snd="button_click">
			<geometry name="arrow" model="periscope_arrow_left" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
		</button>
		<button name="button_right" model="periscope_button" local="1 0 0 0 1 0 0 0 1 850 330 -20" click_snd="button_click">
			<geometry name="arrow" model="periscope_arrow_right" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
		</button>
		<button name="button_center" model="periscope_button" local="1 0 0 0 1 0 0 0 1 780 330 -20" click_snd="button_click">
			<geometry name="arrow" model="periscope_arrow_center" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
		</button>
		<geometry name="esb" model="periscope_marker" motion="m_step" local="1 0 0 0 1 0 0 0 1 300 160 -30">
			<add_motion name="left" first="0" last="1" length="0.25"/>
			<add_motion name="right" first="2" last="3" length="0.25"/>
			<add_motion name="up" first="4" last="5" length="0.25"/>
			<add_motion name="down" first="6" last="7" length="0.25"/>
			<geometry name="window" model="periscope_window" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
		</geometry>
	</resource>
</resources>
