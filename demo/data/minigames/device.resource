<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The machine: four parts, each at home in its outline with its x axis along +x; every opening scatters and turns them over the table. -->
	<resource name="device" type="scene_resource">
		<!-- The frame: its bounds are the frame box; a click outside it closes the game. -->
		<geometry name="border" model="mg_frame" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.3"/>
			<add_motion name="disappear" first="1" last="2" length="0.3"/>
			<button name="close" model="mg_close" local="1 0 0 0 1 0 0 0 1 410 300 -1" click_snd="button_click"/>
			<button name="skip" model="mg_skip" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 340 -300 -1" click_snd="button_click">
				<add_motion name="complete" first="0" last="2" length="0.4"/>
			</button>
			<geometry name="skip_fill" model="mg_skip_fill" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 340 -276 -1">
				<add_motion name="fill" first="0" last="1" length="5.0"/>
			</geometry>
			<text name="description" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="6" alignment="cc"/>
		</geometry>
		<geometry name="background" model="dev_table" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="place_1" model="dev_place_1" local="1 0 0 0 1 0 0 0 1 392 474 -5"/>
		<geometry name="place_2" model="dev_place_2" local="1 0 0 0 1 0 0 0 1 632 474 -5"/>
		<geometry name="place_3" model="dev_place_3" local="1 0 0 0 1 0 0 0 1 392 294 -5"/>
		<geometry name="place_4" model="dev_place_4" local="1 0 0 0 1 0 0 0 1 632 294 -5"/>
		<geometry name="mashine_1" model="dev_part_1" local="1 0 0 0 1 0 0 0 1 392 474 -10"/>
		<geometry name="mashine_2" model="dev_part_2" local="1 0 0 0 1 0 0 0 1 632 474 -10"/>
		<geometry name="mashine_3" model="dev_part_3" local="1 0 0 0 1 0 0 0 1 392 294 -10"/>
		<geometry name="mashine_4" model="dev_part_4" local="1 0 0 0 1 0 0 0 1 632 294 -10"/>
	</resource>
</resources>
