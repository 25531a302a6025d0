<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The tower: twelve places (inner ring, outer diamond, and the turning ring of four outside, carried round by the knob in the middle), eight balls on their starting places, a groove between every two neighbours. Each place has a clip towards each neighbour and "reset". -->
	<resource name="tower" type="scene_resource">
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
		<geometry name="board" model="tw_board" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<!-- The grooves a ball rolls along between neighbouring places. -->
		<geometry name="path_0_1" model="tw_path" local="0 -0.8 0 1 0 0 0 0 1 512 584 -1.5"/>
		<geometry name="path_1_2" model="tw_path" local="-1.6 -1.6 0 0.7071 -0.7071 0 0 0 1 432 464 -1.5"/>
		<geometry name="path_1_3" model="tw_path" local="1.6 -1.6 0 0.7071 0.7071 0 0 0 1 592 464 -1.5"/>
		<geometry name="path_1_4" model="tw_path" local="0 -0.8 0 1 0 0 0 0 1 512 504 -1.5"/>
		<geometry name="path_1_11" model="tw_path" local="2.4 -1.6 0 0.5547 0.8321 0 0 0 1 632 464 -1.5"/>
		<geometry name="path_2_5" model="tw_path" local="-0.8 0 0 0 -1 0 0 0 1 312 384 -1.5"/>
		<geometry name="path_2_6" model="tw_path" local="0.8 0 0 0 1 0 0 0 1 392 384 -1.5"/>
		<geometry name="path_2_7" model="tw_path" local="1.6 -1.6 0 0.7071 0.7071 0 0 0 1 432 304 -1.5"/>
		<geometry name="path_3_7" model="tw_path" local="-1.6 -1.6 0 0.7071 -0.7071 0 0 0 1 592 304 -1.5"/>
		<geometry name="path_3_10" model="tw_path" local="-0.8 0 0 0 -1 0 0 0 1 632 384 -1.5"/>
		<geometry name="path_3_11" model="tw_path" local="0.8 0 0 0 1 0 0 0 1 712 384 -1.5"/>
		<geometry name="path_4_6" model="tw_path" local="-0.8 -0.8 0 0.7071 -0.7071 0 0 0 1 472 424 -1.5"/>
		<geometry name="path_4_10" model="tw_path" local="0.8 -0.8 0 0.7071 0.7071 0 0 0 1 552 424 -1.5"/>
		<geometry name="path_6_9" model="tw_path" local="0.8 -0.8 0 0.7071 0.7071 0 0 0 1 472 344 -1.5"/>
		<geometry name="path_7_8" model="tw_path" local="0 -0.8 0 1 0 0 0 0 1 512 184 -1.5"/>
		<geometry name="path_7_9" model="tw_path" local="0 0.8 0 -1 0 0 0 0 1 512 264 -1.5"/>
		<geometry name="path_9_10" model="tw_path" local="0.8 0.8 0 -0.7071 0.7071 0 0 0 1 552 344 -1.5"/>
		<geometry name="hole_1" model="tw_hole" local="1 0 0 0 1 0 0 0 1 512 544 -2"/>
		<geometry name="hole_2" model="tw_hole" local="1 0 0 0 1 0 0 0 1 352 384 -2"/>
		<geometry name="hole_3" model="tw_hole" local="1 0 0 0 1 0 0 0 1 672 384 -2"/>
		<geometry name="hole_4" model="tw_hole" local="1 0 0 0 1 0 0 0 1 512 464 -2"/>
		<geometry name="hole_6" model="tw_hole" local="1 0 0 0 1 0 0 0 1 432 384 -2"/>
		<geometry name="hole_7" model="tw_hole" local="1 0 0 0 1 0 0 0 1 512 224 -2"/>
		<geometry name="hole_9" model="tw_hole" local="1 0 0 0 1 0 0 0 1 512 304 -2"/>
		<geometry name="hole_10" model="tw_hole" local="1 0 0 0 1 0 0 0 1 592 384 -2"/>
		<!-- Each place of the board wants a colour: a ring of it round its hole (the ring's four places want none). -->
		<geometry name="want_1" model="tw_want_green" local="1 0 0 0 1 0 0 0 1 512 544 -3"/>
		<geometry name="want_2" model="tw_want_white" local="1 0 0 0 1 0 0 0 1 352 384 -3"/>
		<geometry name="want_3" model="tw_want_yellow" local="1 0 0 0 1 0 0 0 1 672 384 -3"/>
		<geometry name="want_4" model="tw_want_green" local="1 0 0 0 1 0 0 0 1 512 464 -3"/>
		<geometry name="want_6" model="tw_want_white" local="1 0 0 0 1 0 0 0 1 432 384 -3"/>
		<geometry name="want_7" model="tw_want_red" local="1 0 0 0 1 0 0 0 1 512 224 -3"/>
		<geometry name="want_9" model="tw_want_red" local="1 0 0 0 1 0 0 0 1 512 304 -3"/>
		<geometry name="want_10" model="tw_want_yellow" local="1 0 0 0 1 0 0 0 1 592 384 -3"/>
		<object name="dummy_0" motion="m_tower_0" local="1 0 0 0 1 0 0 0 1 352 384 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_1" motion="m_tower_1" local="1 0 0 0 1 0 0 0 1 672 384 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_2" motion="m_tower_2" local="1 0 0 0 1 0 0 0 1 512 224 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_3" motion="m_tower_3" local="1 0 0 0 1 0 0 0 1 512 544 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_4" motion="m_tower_4" local="1 0 0 0 1 0 0 0 1 432 384 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_5" motion="m_tower_5" local="1 0 0 0 1 0 0 0 1 592 384 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_6" motion="m_tower_6" local="1 0 0 0 1 0 0 0 1 512 304 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_7" motion="m_tower_7" local="1 0 0 0 1 0 0 0 1 512 464 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_8" motion="m_tower_8" local="1 0 0 0 1 0 0 0 1 272 384 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_9" motion="m_tower_9" local="1 0 0 0 1 0 0 0 1 512 624 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_10" motion="m_tower_10" local="1 0 0 0 1 0 0 0 1 752 384 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<object name="dummy_11" motion="m_tower_11" local="1 0 0 0 1 0 0 0 1 512 144 -5">
			<add_motion name="up" first="0" last="1" length="0.3"/>
			<add_motion name="down" first="2" last="3" length="0.3"/>
			<add_motion name="left" first="4" last="5" length="0.3"/>
			<add_motion name="right" first="6" last="7" length="0.3"/>
			<add_motion name="reset" first="0" last="0" length="0.05"/>
		</object>
		<!-- The knob in the middle turns the outer ring a quarter clockwise. The ring is one solid
		     band with a single opening, where a ball can roll in from the place beside it and
		     ride round; both are drawn below the board's holes and turn with the knob. -->
		<geometry name="ring" model="tw_ring" motion="m_ring_quarters" local="1 0 0 0 1 0 0 0 1 512 384 -20">
			<add_motion name="ring0" first="0" last="1" length="0.5"/>
			<add_motion name="ring1" first="1" last="2" length="0.5"/>
			<add_motion name="ring2" first="2" last="3" length="0.5"/>
			<add_motion name="ring3" first="3" last="4" length="0.5"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<geometry name="ring_band" model="tw_band" local="1 0 0 0 1 0 0 0 1 0 0 19.5"/>
			<geometry name="ring_gap" model="tw_gap" local="1 0 0 0 1 0 0 0 1 0 240 18"/>
		</geometry>
		<geometry name="ball_white_1" model="tw_white" local="1 0 0 0 1 0 0 0 1 512 544 -40"/>
		<geometry name="ball_white_2" model="tw_white" local="1 0 0 0 1 0 0 0 1 512 224 -40"/>
		<geometry name="ball_red_1" model="tw_red" local="1 0 0 0 1 0 0 0 1 672 384 -40"/>
		<geometry name="ball_red_2" model="tw_red" local="1 0 0 0 1 0 0 0 1 512 464 -40"/>
		<geometry name="ball_green_1" model="tw_green" local="1 0 0 0 1 0 0 0 1 432 384 -40"/>
		<geometry name="ball_green_2" model="tw_green" local="1 0 0 0 1 0 0 0 1 592 384 -40"/>
		<geometry name="ball_yellow_1" model="tw_yellow" local="1 0 0 0 1 0 0 0 1 352 384 -40"/>
		<geometry name="ball_yellow_2" model="tw_yellow" local="1 0 0 0 1 0 0 0 1 512 304 -40"/>
	</resource>
</resources>
