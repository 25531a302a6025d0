<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The picture: three rows (rings) of four tiles, each tile numbered by its place; the scene starts with tiles 1/2 of the first row, 3/4 of the second and 1/4 of the third swapped. A place carries its tile in flight ("fly_to_N") and returns ("start"). -->
	<resource name="picture" type="scene_resource">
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
		<geometry name="ring_1_1" model="pic_piece_1_1" local="1 0 0 0 1 0 0 0 1 437 504 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="1"/>
		</geometry>
		<geometry name="ring_1_2" model="pic_piece_1_2" local="1 0 0 0 1 0 0 0 1 287 504 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="2"/>
		</geometry>
		<geometry name="ring_1_3" model="pic_piece_1_3" local="1 0 0 0 1 0 0 0 1 587 504 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="3"/>
		</geometry>
		<geometry name="ring_1_4" model="pic_piece_1_4" local="1 0 0 0 1 0 0 0 1 737 504 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="4"/>
		</geometry>
		<geometry name="ring_2_1" model="pic_piece_2_1" local="1 0 0 0 1 0 0 0 1 287 384 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="5"/>
		</geometry>
		<geometry name="ring_2_2" model="pic_piece_2_2" local="1 0 0 0 1 0 0 0 1 437 384 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="6"/>
		</geometry>
		<geometry name="ring_2_3" model="pic_piece_2_3" local="1 0 0 0 1 0 0 0 1 737 384 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="7"/>
		</geometry>
		<geometry name="ring_2_4" model="pic_piece_2_4" local="1 0 0 0 1 0 0 0 1 587 384 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="8"/>
		</geometry>
		<geometry name="ring_3_1" model="pic_piece_3_1" local="1 0 0 0 1 0 0 0 1 737 264 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="9"/>
		</geometry>
		<geometry name="ring_3_2" model="pic_piece_3_2" local="1 0 0 0 1 0 0 0 1 437 264 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="10"/>
		</geometry>
		<geometry name="ring_3_3" model="pic_piece_3_3" local="1 0 0 0 1 0 0 0 1 587 264 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="11"/>
		</geometry>
		<geometry name="ring_3_4" model="pic_piece_3_4" local="1 0 0 0 1 0 0 0 1 287 264 -10">
			<text name="number" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="22" alignment="cc" text="12"/>
		</geometry>
	</resource>
</resources>
