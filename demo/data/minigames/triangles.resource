<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The triangles: a board of sixteen triangles (rows of 1, 3, 5 and 7, numbered row by
	     row from the top), each turning about its centre by a third per click ("rotation0" to
	     "rotation2"), with a light inside each side whose slot the height-then-x rule gives;
	     twelve fixed lights outside the border. Every light shines when all turns are 0. Under
	     each light lies its dark lamp ("tseat_", "seat_"), seen while the light is hidden, and
	     each side of a triangle is a third of it coloured as its light ("tside_"), so the
	     colours that meet across an edge show what would light. -->
	<resource name="triangles" type="scene_resource">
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
		<geometry name="board" model="tri_board" local="1 0 0 0 1 0 0 0 1 512 300.9 0"/>
		<geometry name="triangle_0" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 512 508.72 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_green_0" model="tri_side_green" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_green_0" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_green_0" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_white_1" model="tri_side_white" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_white_1" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_white_1" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_red_2" model="tri_side_red" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_red_2" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_red_2" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_1" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 452 404.79 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_red_0" model="tri_side_red" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_red_0" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_red_0" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_green_1" model="tri_side_green" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_green_1" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_green_1" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_yellow_2" model="tri_side_yellow" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_yellow_2" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_yellow_2" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_2" model="tri_down" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 512 439.44 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_red_0" model="tri_side_red" local="-1 0 0 0 -1 0 0 0 1 0 21.48 -0.5"/>
			<geometry name="tseat_red_0" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 0 20.64 -0.8"/>
			<geometry name="tlight_red_0" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 0 20.64 -1"/>
			<geometry name="tside_white_1" model="tri_side_white" local="0.4999 0.8661 0 -0.8661 0.4999 0 0 0 1 18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_white_1" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -0.8"/>
			<geometry name="tlight_white_1" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -1"/>
			<geometry name="tside_green_2" model="tri_side_green" local="0.4999 -0.8661 0 0.8661 0.4999 0 0 0 1 -18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_green_2" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -0.8"/>
			<geometry name="tlight_green_2" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -1"/>
		</geometry>
		<geometry name="triangle_3" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 572 404.79 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_white_0" model="tri_side_white" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_white_0" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_white_0" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_yellow_1" model="tri_side_yellow" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_yellow_1" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_yellow_1" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_green_2" model="tri_side_green" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_green_2" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_green_2" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_4" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 392 300.87 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_yellow_0" model="tri_side_yellow" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_yellow_0" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_yellow_0" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_yellow_1" model="tri_side_yellow" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_yellow_1" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_yellow_1" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_green_2" model="tri_side_green" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_green_2" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_green_2" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_5" model="tri_down" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 452 335.51 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_yellow_0" model="tri_side_yellow" local="-1 0 0 0 -1 0 0 0 1 0 21.48 -0.5"/>
			<geometry name="tseat_yellow_0" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 0 20.64 -0.8"/>
			<geometry name="tlight_yellow_0" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 0 20.64 -1"/>
			<geometry name="tside_red_1" model="tri_side_red" local="0.4999 0.8661 0 -0.8661 0.4999 0 0 0 1 18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_red_1" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -0.8"/>
			<geometry name="tlight_red_1" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -1"/>
			<geometry name="tside_yellow_2" model="tri_side_yellow" local="0.4999 -0.8661 0 0.8661 0.4999 0 0 0 1 -18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_yellow_2" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -0.8"/>
			<geometry name="tlight_yellow_2" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -1"/>
		</geometry>
		<geometry name="triangle_6" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 512 300.87 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_red_0" model="tri_side_red" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_red_0" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_red_0" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_red_1" model="tri_side_red" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_red_1" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_red_1" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_white_2" model="tri_side_white" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_white_2" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_white_2" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_7" model="tri_down" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 572 335.51 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_green_0" model="tri_side_green" local="-1 0 0 0 -1 0 0 0 1 0 21.48 -0.5"/>
			<geometry name="tseat_green_0" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 0 20.64 -0.8"/>
			<geometry name="tlight_green_0" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 0 20.64 -1"/>
			<geometry name="tside_white_1" model="tri_side_white" local="0.4999 0.8661 0 -0.8661 0.4999 0 0 0 1 18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_white_1" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -0.8"/>
			<geometry name="tlight_white_1" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -1"/>
			<geometry name="tside_red_2" model="tri_side_red" local="0.4999 -0.8661 0 0.8661 0.4999 0 0 0 1 -18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_red_2" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -0.8"/>
			<geometry name="tlight_red_2" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -1"/>
		</geometry>
		<geometry name="triangle_8" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 632 300.87 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_white_0" model="tri_side_white" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_white_0" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_white_0" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_red_1" model="tri_side_red" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_red_1" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_red_1" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_yellow_2" model="tri_side_yellow" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_yellow_2" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_yellow_2" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_9" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 332 196.95 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_white_0" model="tri_side_white" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_white_0" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_white_0" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_red_1" model="tri_side_red" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_red_1" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_red_1" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_yellow_2" model="tri_side_yellow" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_yellow_2" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_yellow_2" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_10" model="tri_down" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 392 231.59 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_green_0" model="tri_side_green" local="-1 0 0 0 -1 0 0 0 1 0 21.48 -0.5"/>
			<geometry name="tseat_green_0" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 0 20.64 -0.8"/>
			<geometry name="tlight_green_0" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 0 20.64 -1"/>
			<geometry name="tside_green_1" model="tri_side_green" local="0.4999 0.8661 0 -0.8661 0.4999 0 0 0 1 18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_green_1" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -0.8"/>
			<geometry name="tlight_green_1" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -1"/>
			<geometry name="tside_red_2" model="tri_side_red" local="0.4999 -0.8661 0 0.8661 0.4999 0 0 0 1 -18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_red_2" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -0.8"/>
			<geometry name="tlight_red_2" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -1"/>
		</geometry>
		<geometry name="triangle_11" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 452 196.95 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_green_0" model="tri_side_green" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_green_0" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_green_0" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_white_1" model="tri_side_white" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_white_1" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_white_1" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_green_2" model="tri_side_green" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_green_2" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_green_2" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_12" model="tri_down" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 512 231.59 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_white_0" model="tri_side_white" local="-1 0 0 0 -1 0 0 0 1 0 21.48 -0.5"/>
			<geometry name="tseat_white_0" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 0 20.64 -0.8"/>
			<geometry name="tlight_white_0" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 0 20.64 -1"/>
			<geometry name="tside_yellow_1" model="tri_side_yellow" local="0.4999 0.8661 0 -0.8661 0.4999 0 0 0 1 18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_yellow_1" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -0.8"/>
			<geometry name="tlight_yellow_1" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -1"/>
			<geometry name="tside_white_2" model="tri_side_white" local="0.4999 -0.8661 0 0.8661 0.4999 0 0 0 1 -18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_white_2" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -0.8"/>
			<geometry name="tlight_white_2" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -1"/>
		</geometry>
		<geometry name="triangle_13" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 572 196.95 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_yellow_0" model="tri_side_yellow" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_yellow_0" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_yellow_0" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_white_1" model="tri_side_white" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_white_1" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_white_1" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_white_2" model="tri_side_white" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_white_2" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_white_2" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="triangle_14" model="tri_down" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 632 231.59 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_yellow_0" model="tri_side_yellow" local="-1 0 0 0 -1 0 0 0 1 0 21.48 -0.5"/>
			<geometry name="tseat_yellow_0" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 0 20.64 -0.8"/>
			<geometry name="tlight_yellow_0" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 0 20.64 -1"/>
			<geometry name="tside_red_1" model="tri_side_red" local="0.4999 0.8661 0 -0.8661 0.4999 0 0 0 1 18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_red_1" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -0.8"/>
			<geometry name="tlight_red_1" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 17.88 -10.32 -1"/>
			<geometry name="tside_white_2" model="tri_side_white" local="0.4999 -0.8661 0 0.8661 0.4999 0 0 0 1 -18.6036 -10.7376 -0.5"/>
			<geometry name="tseat_white_2" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -0.8"/>
			<geometry name="tlight_white_2" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 -17.88 -10.32 -1"/>
		</geometry>
		<geometry name="triangle_15" model="tri_up" motion="m_thirds" local="1 0 0 0 1 0 0 0 1 692 196.95 -20">
			<add_motion name="rotation0" first="0" last="1" length="0.3"/>
			<add_motion name="rotation1" first="1" last="2" length="0.3"/>
			<add_motion name="rotation2" first="2" last="3" length="0.3"/>
			<geometry name="tside_red_0" model="tri_side_red" local="-0.4999 -0.8661 0 0.8661 -0.4999 0 0 0 1 -18.6036 10.7376 -0.5"/>
			<geometry name="tseat_red_0" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -0.8"/>
			<geometry name="tlight_red_0" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 -17.88 10.32 -1"/>
			<geometry name="tside_green_1" model="tri_side_green" local="-0.4999 0.8661 0 -0.8661 -0.4999 0 0 0 1 18.6036 10.7376 -0.5"/>
			<geometry name="tseat_green_1" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -0.8"/>
			<geometry name="tlight_green_1" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 17.88 10.32 -1"/>
			<geometry name="tside_red_2" model="tri_side_red" local="1 0 0 0 1 0 0 0 1 0 -21.48 -0.5"/>
			<geometry name="tseat_red_2" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 0 -20.64 -0.8"/>
			<geometry name="tlight_red_2" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 0 -20.64 -1"/>
		</geometry>
		<geometry name="seat_light_green_0" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 468.14 534.04 -19.5"/>
		<geometry name="light_green_0" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 468.14 534.04 -20"/>
		<geometry name="seat_light_white_1" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 555.86 534.04 -19.5"/>
		<geometry name="light_white_1" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 555.86 534.04 -20"/>
		<geometry name="seat_light_red_0" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 408.14 430.12 -19.5"/>
		<geometry name="light_red_0" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 408.14 430.12 -20"/>
		<geometry name="seat_light_yellow_4" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 615.86 430.12 -19.5"/>
		<geometry name="light_yellow_4" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 615.86 430.12 -20"/>
		<geometry name="seat_light_yellow_0" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 348.14 326.19 -19.5"/>
		<geometry name="light_yellow_0" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 348.14 326.19 -20"/>
		<geometry name="seat_light_red_4" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 675.86 326.19 -19.5"/>
		<geometry name="light_red_4" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 675.86 326.19 -20"/>
		<geometry name="seat_light_white_0" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 288.14 222.27 -19.5"/>
		<geometry name="light_white_0" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 288.14 222.27 -20"/>
		<geometry name="seat_light_green_15" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 735.86 222.27 -19.5"/>
		<geometry name="light_green_15" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 735.86 222.27 -20"/>
		<geometry name="seat_light_yellow_13" model="tri_seat_yellow" local="1 0 0 0 1 0 0 0 1 332 146.31 -19.5"/>
		<geometry name="light_yellow_13" model="tri_light_yellow" local="1 0 0 0 1 0 0 0 1 332 146.31 -20"/>
		<geometry name="seat_light_green_16" model="tri_seat_green" local="1 0 0 0 1 0 0 0 1 452 146.31 -19.5"/>
		<geometry name="light_green_16" model="tri_light_green" local="1 0 0 0 1 0 0 0 1 452 146.31 -20"/>
		<geometry name="seat_light_white_13" model="tri_seat_white" local="1 0 0 0 1 0 0 0 1 572 146.31 -19.5"/>
		<geometry name="light_white_13" model="tri_light_white" local="1 0 0 0 1 0 0 0 1 572 146.31 -20"/>
		<geometry name="seat_light_red_13" model="tri_seat_red" local="1 0 0 0 1 0 0 0 1 692 146.31 -19.5"/>
		<geometry name="light_red_13" model="tri_light_red" local="1 0 0 0 1 0 0 0 1 692 146.31 -20"/>
	</resource>
</resources>
