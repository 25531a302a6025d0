<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The picture: three rows (rings) of four tiles, each tile numbered by its place; the scene starts with tiles 1/2 of the first row, 3/4 of the second and 1/4 of the third swapped. A place carries its tile in flight ("fly_to_N") and returns ("start"). -->
	<resource name="picture" type="scene_resource">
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
		<geometry name="dummy_1_1" model="pic_place" motion="m_fly_from_1" local="1 0 0 0 1 0 0 0 1 287 504 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_1_2" model="pic_place" motion="m_fly_from_2" local="1 0 0 0 1 0 0 0 1 437 504 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_1_3" model="pic_place" motion="m_fly_from_3" local="1 0 0 0 1 0 0 0 1 587 504 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_1_4" model="pic_place" motion="m_fly_from_4" local="1 0 0 0 1 0 0 0 1 737 504 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_2_1" model="pic_place" motion="m_fly_from_1" local="1 0 0 0 1 0 0 0 1 287 384 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_2_2" model="pic_place" motion="m_fly_from_2" local="1 0 0 0 1 0 0 0 1 437 384 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_2_3" model="pic_place" motion="m_fly_from_3" local="1 0 0 0 1 0 0 0 1 587 384 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_2_4" model="pic_place" motion="m_fly_from_4" local="1 0 0 0 1 0 0 0 1 737 384 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_3_1" model="pic_place" motion="m_fly_from_1" local="1 0 0 0 1 0 0 0 1 287 264 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_3_2" model="pic_place" motion="m_fly_from_2" local="1 0 0 0 1 0 0 0 1 437 264 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_3_3" model="pic_place" motion="m_fly_from_3" local="1 0 0 0 1 0 0 0 1 587 264 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="dummy_3_4" model="pic_place" motion="m_fly_from_4" local="1 0 0 0 1 0 0 0 1 737 264 -5">
			<add_motion name="fly_to_1" first="0" last="1" length="0.4"/>
			<add_motion name="fly_to_2" first="2" last="3" length="0.4"/>
			<add_motion name="fly_to_3" first="4" last="5" length="0.4"/>
			<add_motion name="fly_to_4" first="6" last="7" length="0.4"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
		</geometry>
		<geometry name="ring_1_1" model="pic_piece_1_1" local="1 0 0 0 1 0 0 0 1 437 504 -10"/>
		<geometry name="ring_1_2" model="pic_piece_1_2" local="1 0 0 0 1 0 0 0 1 287 504 -10"/>
		<geometry name="ring_1_3" model="pic_piece_1_3" local="1 0 0 0 1 0 0 0 1 587 504 -10"/>
		<geometry name="ring_1_4" model="pic_piece_1_4" local="1 0 0 0 1 0 0 0 1 737 504 -10"/>
		<geometry name="ring_2_1" model="pic_piece_2_1" local="1 0 0 0 1 0 0 0 1 287 384 -10"/>
		<geometry name="ring_2_2" model="pic_piece_2_2" local="1 0 0 0 1 0 0 0 1 437 384 -10"/>
		<geometry name="ring_2_3" model="pic_piece_2_3" local="1 0 0 0 1 0 0 0 1 737 384 -10"/>
		<geometry name="ring_2_4" model="pic_piece_2_4" local="1 0 0 0 1 0 0 0 1 587 384 -10"/>
		<geometry name="ring_3_1" model="pic_piece_3_1" local="1 0 0 0 1 0 0 0 1 737 264 -10"/>
		<geometry name="ring_3_2" model="pic_piece_3_2" local="1 0 0 0 1 0 0 0 1 437 264 -10"/>
		<geometry name="ring_3_3" model="pic_piece_3_3" local="1 0 0 0 1 0 0 0 1 587 264 -10"/>
		<geometry name="ring_3_4" model="pic_piece_3_4" local="1 0 0 0 1 0 0 0 1 287 264 -10"/>
	</resource>
</resources>
