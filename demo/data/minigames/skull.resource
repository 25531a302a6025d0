<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The skull: four emitters at the left send their beams right into the skull ("skill");
	     a tube dropped into the socket on a beam turns it up or down (skull_config) onto the
	     reflector of its colour. The tubes wait at the bottom, each drawn with an arrow that
	     bends the way it turns a beam coming from the left. -->
	<resource name="skull" type="scene_resource">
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
		<geometry name="background" model="skull_background" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="laser_blue" model="skull_emitter_blue" local="1 0 0 0 1 0 0 0 1 300 500 -10" ray="right"/>
		<geometry name="laser_red" model="skull_emitter_red" local="1 0 0 0 1 0 0 0 1 300 440 -10" ray="right"/>
		<geometry name="laser_green" model="skull_emitter_green" local="1 0 0 0 1 0 0 0 1 300 330 -10" ray="right"/>
		<geometry name="laser_yello" model="skull_emitter_yello" local="1 0 0 0 1 0 0 0 1 300 270 -10" ray="right"/>
		<geometry name="reflector_blue_2" model="skull_blue" local="1 0 0 0 1 0 0 0 1 400 620 -10"/>
		<geometry name="reflector_red_2" model="skull_red" local="1 0 0 0 1 0 0 0 1 500 620 -10"/>
		<geometry name="reflector_green_2" model="skull_green" local="1 0 0 0 1 0 0 0 1 600 150 -10"/>
		<geometry name="reflector_yello_2" model="skull_yello" local="1 0 0 0 1 0 0 0 1 700 150 -10"/>
		<geometry name="skill" model="skull_skill" local="1 0 0 0 1 0 0 0 1 850 384 -10"/>
		<geometry name="point_1" model="skull_socket" local="1 0 0 0 1 0 0 0 1 400 500 -5"/>
		<geometry name="point_2" model="skull_socket" local="1 0 0 0 1 0 0 0 1 500 440 -5"/>
		<geometry name="point_3" model="skull_socket" local="1 0 0 0 1 0 0 0 1 600 330 -5"/>
		<geometry name="point_4" model="skull_socket" local="1 0 0 0 1 0 0 0 1 700 270 -5"/>
		<geometry name="tube_1" model="skull_tube_up" local="1 0 0 0 1 0 0 0 1 330 180 -20"/>
		<geometry name="tube_2" model="skull_tube_up" local="1 0 0 0 1 0 0 0 1 390 180 -20"/>
		<geometry name="tube_3" model="skull_tube_down" local="1 0 0 0 1 0 0 0 1 450 180 -20"/>
		<geometry name="tube_4" model="skull_tube_down" local="1 0 0 0 1 0 0 0 1 510 180 -20"/>
	</resource>
</resources>
