<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The fan: two fans spin left and right of the corridor at x 512 (their blades never
	     reach it), two fixed bars leave a 64 px gap in it; the magnet starts at the bottom, the
	     key waits at the top. The fans spin with the window's looping "working" clip. -->
	<resource name="fan" type="scene_resource">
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
		<geometry name="back" model="fan_back" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="fan_a" model="fan_hub" motion="m_spin" local="1 0 0 0 1 0 0 0 1 300 450 -20">
			<add_motion name="working" first="0" last="4" length="1.6" loop="true"/>
			<geometry name="col_1" model="fan_blade" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<geometry name="col_2" model="fan_blade" local="0.5 0.866025 0 -0.866025 0.5 0 0 0 1 0 0 -1"/>
			<geometry name="col_3" model="fan_blade" local="-0.5 0.866025 0 -0.866025 -0.5 0 0 0 1 0 0 -1"/>
		</geometry>
		<geometry name="fan_b" model="fan_hub" motion="m_spin" local="1 0 0 0 1 0 0 0 1 724 450 -20">
			<add_motion name="working" first="0" last="4" length="1.6" loop="true"/>
			<geometry name="col_1" model="fan_blade" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<geometry name="col_2" model="fan_blade" local="0.5 0.866025 0 -0.866025 0.5 0 0 0 1 0 0 -1"/>
			<geometry name="col_3" model="fan_blade" local="-0.5 0.866025 0 -0.866025 -0.5 0 0 0 1 0 0 -1"/>
		</geometry>
		<geometry name="col_4" model="fan_bar" local="1 0 0 0 1 0 0 0 1 330 300 -20"/>
		<geometry name="col_5" model="fan_bar" local="1 0 0 0 1 0 0 0 1 694 300 -20"/>
		<geometry name="key_parent" model="fan_key" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 512 620 -30">
			<add_motion name="key" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="magnit" model="fan_magnet" local="1 0 0 0 1 0 0 0 1 512 140 -40"/>
	</resource>
</resources>
