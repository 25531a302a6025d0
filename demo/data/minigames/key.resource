<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The dirty key: twelve patches of dirt on a 4x3 grid (48 apart, so one stroke touches
	     one column); the middle row lies over the key (key="true"). Drag the cloth ("platok")
	     over them; the bar below fills as the key comes clean ("fill_ind"). -->
	<resource name="key" type="scene_resource">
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
		<geometry name="background" model="key_background" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="key_picture" model="key_picture" local="0.70710678 -0.70710678 0 0.70710678 0.70710678 0 0 0 1 512 384 -5"/>
		<geometry name="dirt_part_1" model="key_dirt" local="1 0 0 0 1 0 0 0 1 440 432 -10"/>
		<geometry name="dirt_part_2" model="key_dirt" local="1 0 0 0 1 0 0 0 1 488 432 -10"/>
		<geometry name="dirt_part_3" model="key_dirt" local="1 0 0 0 1 0 0 0 1 536 432 -10"/>
		<geometry name="dirt_part_4" model="key_dirt" local="1 0 0 0 1 0 0 0 1 584 432 -10"/>
		<geometry name="dirt_part_5" model="key_dirt" local="1 0 0 0 1 0 0 0 1 440 384 -10" key="true"/>
		<geometry name="dirt_part_6" model="key_dirt" local="1 0 0 0 1 0 0 0 1 488 384 -10" key="true"/>
		<geometry name="dirt_part_7" model="key_dirt" local="1 0 0 0 1 0 0 0 1 536 384 -10" key="true"/>
		<geometry name="dirt_part_8" model="key_dirt" local="1 0 0 0 1 0 0 0 1 584 384 -10" key="true"/>
		<geometry name="dirt_part_9" model="key_dirt" local="1 0 0 0 1 0 0 0 1 440 336 -10"/>
		<geometry name="dirt_part_10" model="key_dirt" local="1 0 0 0 1 0 0 0 1 488 336 -10"/>
		<geometry name="dirt_part_11" model="key_dirt" local="1 0 0 0 1 0 0 0 1 536 336 -10"/>
		<geometry name="dirt_part_12" model="key_dirt" local="1 0 0 0 1 0 0 0 1 584 336 -10"/>
		<geometry name="indicator" model="key_indicator" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 512 240 -20">
			<add_motion name="fill_ind" first="0" last="1" length="1.0"/>
		</geometry>
		<geometry name="platok" model="key_cloth" local="1 0 0 0 1 0 0 0 1 760 300 -40"/>
	</resource>
</resources>
