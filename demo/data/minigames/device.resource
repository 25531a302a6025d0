<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The machine: four parts, each at home in its outline with its x axis along +x; every opening scatters and turns them over the table. Each part's picture shows which way round it goes (a dot towards its x axis, the arrow's tip down), and so does its outline, whose mark (its edge and dot) the game draws over the part in hand; a part fits the right way round or turned half round (then the game sets it the right way round), not turned any other way. The outlines are tinted by the game. -->
	<resource name="device" type="scene_resource">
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
		<geometry name="background" model="dev_table" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="place_1" model="dev_place_1" local="1 0 0 0 1 0 0 0 1 392 474 -5">
			<geometry name="mark" model="dev_mark_1" local="1 0 0 0 1 0 0 0 1 0 0 -20"/>
		</geometry>
		<geometry name="place_2" model="dev_place_2" local="1 0 0 0 1 0 0 0 1 632 474 -5">
			<geometry name="mark" model="dev_mark_2" local="1 0 0 0 1 0 0 0 1 0 0 -20"/>
		</geometry>
		<geometry name="place_3" model="dev_place_3" local="1 0 0 0 1 0 0 0 1 392 294 -5">
			<geometry name="mark" model="dev_mark_3" local="1 0 0 0 1 0 0 0 1 0 0 -20"/>
		</geometry>
		<geometry name="place_4" model="dev_place_4" local="1 0 0 0 1 0 0 0 1 632 294 -5">
			<geometry name="mark" model="dev_mark_4" local="1 0 0 0 1 0 0 0 1 0 0 -20"/>
		</geometry>
		<geometry name="mashine_1" model="dev_part_1" local="1 0 0 0 1 0 0 0 1 392 474 -10"/>
		<geometry name="mashine_2" model="dev_part_2" local="1 0 0 0 1 0 0 0 1 632 474 -10"/>
		<geometry name="mashine_3" model="dev_part_3" local="1 0 0 0 1 0 0 0 1 392 294 -10"/>
		<geometry name="mashine_4" model="dev_part_4" local="1 0 0 0 1 0 0 0 1 632 294 -10"/>
	</resource>
</resources>
