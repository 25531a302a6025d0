<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The circuit board: 36 nodes on a 6 x 6 grid (node i at column i mod 6, row i div 6), the board's own wires, a lamp over each node, and six loose pieces below. Slots are invisible; each joins the two nodes its "link" names (d_place_4 repeats a board wire) and is turned as the wire it takes, which a piece put on it lies along. -->
	<resource name="connectors" type="scene_resource">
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
		<!-- The game draws only inside "back": an unseen sheet over the whole frame, so that a
		     piece in the hand is never cut off; the board's picture lies on it. -->
		<geometry name="back" model="conn_clip" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="board" model="conn_back" local="1 0 0 0 1 0 0 0 1 512 384 -1"/>
		<geometry name="fixed_1" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 332 644 -3"/>
		<geometry name="fixed_2" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 512 644 -3"/>
		<geometry name="fixed_3" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 692 644 -3"/>
		<geometry name="fixed_4" model="conn_wire" local="-0.9 -0.84 0 0.6823 -0.7311 0 0 0 1 512 602 -3"/>
		<geometry name="fixed_5" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 332 560 -3"/>
		<geometry name="fixed_6" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 692 560 -3"/>
		<geometry name="fixed_7" model="conn_wire" local="-0.9 -0.84 0 0.6823 -0.7311 0 0 0 1 332 518 -3"/>
		<geometry name="fixed_8" model="conn_wire" local="-0.9 -0.84 0 0.6823 -0.7311 0 0 0 1 512 518 -3"/>
		<geometry name="fixed_9" model="conn_wire" local="-0.9 -0.84 0 0.6823 -0.7311 0 0 0 1 602 518 -3"/>
		<geometry name="fixed_10" model="conn_wire" local="-0.9 -0.84 0 0.6823 -0.7311 0 0 0 1 332 434 -3"/>
		<geometry name="fixed_11" model="conn_wire" local="0 -0.84 0 1 0 0 0 0 1 647 434 -3"/>
		<geometry name="fixed_12" model="conn_wire" local="0 -0.84 0 1 0 0 0 0 1 737 434 -3"/>
		<geometry name="fixed_13" model="conn_wire" local="0.9 -0.84 0 0.6823 0.7311 0 0 0 1 422 350 -3"/>
		<geometry name="fixed_14" model="conn_wire" local="-0.9 -0.84 0 0.6823 -0.7311 0 0 0 1 512 434 -3"/>
		<geometry name="fixed_15" model="conn_wire" local="0 -0.84 0 1 0 0 0 0 1 647 350 -3"/>
		<geometry name="fixed_16" model="conn_wire" local="0 -0.84 0 1 0 0 0 0 1 287 266 -3"/>
		<geometry name="fixed_17" model="conn_wire" local="0 -0.84 0 1 0 0 0 0 1 377 266 -3"/>
		<geometry name="fixed_18" model="conn_wire" local="0 -0.84 0 1 0 0 0 0 1 557 266 -3"/>
		<geometry name="fixed_19" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 422 224 -3"/>
		<geometry name="fixed_20" model="conn_wire" local="0.9 0 0 0 1 0 0 0 1 692 224 -3"/>
		<geometry name="node_0" model="conn_node" local="1 0 0 0 1 0 0 0 1 287 644 -5"/>
		<geometry name="node_1" model="conn_node" local="1 0 0 0 1 0 0 0 1 377 644 -5"/>
		<geometry name="node_2" model="conn_node" local="1 0 0 0 1 0 0 0 1 467 644 -5"/>
		<geometry name="node_3" model="conn_node" local="1 0 0 0 1 0 0 0 1 557 644 -5"/>
		<geometry name="node_4" model="conn_node" local="1 0 0 0 1 0 0 0 1 647 644 -5"/>
		<geometry name="node_5" model="conn_node" local="1 0 0 0 1 0 0 0 1 737 644 -5"/>
		<geometry name="node_6" model="conn_node" local="1 0 0 0 1 0 0 0 1 287 560 -5"/>
		<geometry name="node_7" model="conn_node" local="1 0 0 0 1 0 0 0 1 377 560 -5"/>
		<geometry name="node_8" model="conn_node" local="1 0 0 0 1 0 0 0 1 467 560 -5"/>
		<geometry name="node_9" model="conn_node" local="1 0 0 0 1 0 0 0 1 557 560 -5"/>
		<geometry name="node_10" model="conn_node" local="1 0 0 0 1 0 0 0 1 647 560 -5"/>
		<geometry name="node_11" model="conn_node" local="1 0 0 0 1 0 0 0 1 737 560 -5"/>
		<geometry name="node_12" model="conn_node" local="1 0 0 0 1 0 0 0 1 287 476 -5"/>
		<geometry name="node_13" model="conn_node" local="1 0 0 0 1 0 0 0 1 377 476 -5"/>
		<geometry name="node_14" model="conn_node" local="1 0 0 0 1 0 0 0 1 467 476 -5"/>
		<geometry name="node_15" model="conn_node" local="1 0 0 0 1 0 0 0 1 557 476 -5"/>
		<geometry name="node_16" model="conn_node" local="1 0 0 0 1 0 0 0 1 647 476 -5"/>
		<geometry name="node_17" model="conn_node" local="1 0 0 0 1 0 0 0 1 737 476 -5"/>
		<geometry name="node_18" model="conn_node" local="1 0 0 0 1 0 0 0 1 287 392 -5"/>
		<geometry name="node_19" model="conn_node" local="1 0 0 0 1 0 0 0 1 377 392 -5"/>
		<geometry name="node_20" model="conn_node" local="1 0 0 0 1 0 0 0 1 467 392 -5"/>
		<geometry name="node_21" model="conn_node" local="1 0 0 0 1 0 0 0 1 557 392 -5"/>
		<geometry name="node_22" model="conn_node" local="1 0 0 0 1 0 0 0 1 647 392 -5"/>
		<geometry name="node_23" model="conn_node" local="1 0 0 0 1 0 0 0 1 737 392 -5"/>
		<geometry name="node_24" model="conn_node" local="1 0 0 0 1 0 0 0 1 287 308 -5"/>
		<geometry name="node_25" model="conn_node" local="1 0 0 0 1 0 0 0 1 377 308 -5"/>
		<geometry name="node_26" model="conn_node" local="1 0 0 0 1 0 0 0 1 467 308 -5"/>
		<geometry name="node_27" model="conn_node" local="1 0 0 0 1 0 0 0 1 557 308 -5"/>
		<geometry name="node_28" model="conn_node" local="1 0 0 0 1 0 0 0 1 647 308 -5"/>
		<geometry name="node_29" model="conn_node" local="1 0 0 0 1 0 0 0 1 737 308 -5"/>
		<geometry name="node_30" model="conn_node" local="1 0 0 0 1 0 0 0 1 287 224 -5"/>
		<geometry name="node_31" model="conn_node" local="1 0 0 0 1 0 0 0 1 377 224 -5"/>
		<geometry name="node_32" model="conn_node" local="1 0 0 0 1 0 0 0 1 467 224 -5"/>
		<geometry name="node_33" model="conn_node" local="1 0 0 0 1 0 0 0 1 557 224 -5"/>
		<geometry name="node_34" model="conn_node" local="1 0 0 0 1 0 0 0 1 647 224 -5"/>
		<geometry name="node_35" model="conn_node" local="1 0 0 0 1 0 0 0 1 737 224 -5"/>
		<geometry name="lamp_1" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 287 644 -8"/>
		<geometry name="lamp_2" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 377 644 -8"/>
		<geometry name="lamp_3" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 467 644 -8"/>
		<geometry name="lamp_4" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 557 644 -8"/>
		<geometry name="lamp_5" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 647 644 -8"/>
		<geometry name="lamp_6" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 737 644 -8"/>
		<geometry name="lamp_7" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 287 560 -8"/>
		<geometry name="lamp_8" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 377 560 -8"/>
		<geometry name="lamp_9" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 467 560 -8"/>
		<geometry name="lamp_10" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 557 560 -8"/>
		<geometry name="lamp_11" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 647 560 -8"/>
		<geometry name="lamp_12" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 737 560 -8"/>
		<geometry name="lamp_13" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 287 476 -8"/>
		<geometry name="lamp_14" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 377 476 -8"/>
		<geometry name="lamp_15" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 467 476 -8"/>
		<geometry name="lamp_16" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 557 476 -8"/>
		<geometry name="lamp_17" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 647 476 -8"/>
		<geometry name="lamp_18" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 737 476 -8"/>
		<geometry name="lamp_19" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 287 392 -8"/>
		<geometry name="lamp_20" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 377 392 -8"/>
		<geometry name="lamp_21" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 467 392 -8"/>
		<geometry name="lamp_22" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 557 392 -8"/>
		<geometry name="lamp_23" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 647 392 -8"/>
		<geometry name="lamp_24" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 737 392 -8"/>
		<geometry name="lamp_25" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 287 308 -8"/>
		<geometry name="lamp_26" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 377 308 -8"/>
		<geometry name="lamp_27" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 467 308 -8"/>
		<geometry name="lamp_28" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 557 308 -8"/>
		<geometry name="lamp_29" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 647 308 -8"/>
		<geometry name="lamp_30" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 737 308 -8"/>
		<geometry name="lamp_31" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 287 224 -8"/>
		<geometry name="lamp_32" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 377 224 -8"/>
		<geometry name="lamp_33" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 467 224 -8"/>
		<geometry name="lamp_34" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 557 224 -8"/>
		<geometry name="lamp_35" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 647 224 -8"/>
		<geometry name="lamp_36" model="conn_lamp" visible="false" local="1 0 0 0 1 0 0 0 1 737 224 -8"/>
		<!-- Each gap that takes a piece is marked by a faint wire lying as the piece will. -->
		<geometry name="gap_h_place_1" model="conn_gap_h" local="1 0 0 0 1 0 0 0 1 422 644 -4"/>
		<geometry name="gap_h_place_2" model="conn_gap_h" local="1 0 0 0 1 0 0 0 1 692 308 -4"/>
		<geometry name="gap_d_place_1" model="conn_gap_d" local="0.7311 0.6823 0 -0.6823 0.7311 0 0 0 1 422 602 -4"/>
		<geometry name="gap_d_place_2" model="conn_gap_d" local="0.7311 -0.6823 0 0.6823 0.7311 0 0 0 1 422 518 -4"/>
		<geometry name="gap_d_place_3" model="conn_gap_d" local="0.7311 -0.6823 0 0.6823 0.7311 0 0 0 1 602 434 -4"/>
		<geometry name="gap_d_place_4" model="conn_gap_d" local="0.7311 0.6823 0 -0.6823 0.7311 0 0 0 1 512 518 -4"/>
		<geometry name="gap_v_place_1" model="conn_gap_v" local="1 0 0 0 1 0 0 0 1 467 434 -4"/>
		<geometry name="h_place_1" model="conn_slot_h" visible="false" link="1-2" local="1 0 0 0 1 0 0 0 1 422 644 -12"/>
		<geometry name="h_place_2" model="conn_slot_h" visible="false" link="28-29" local="1 0 0 0 1 0 0 0 1 692 308 -12"/>
		<geometry name="d_place_1" model="conn_slot_d" visible="false" link="2-7" local="0.7311 0.6823 0 -0.6823 0.7311 0 0 0 1 422 602 -12"/>
		<geometry name="d_place_2" model="conn_slot_d" visible="false" link="7-14" local="0.7311 -0.6823 0 0.6823 0.7311 0 0 0 1 422 518 -12"/>
		<geometry name="d_place_3" model="conn_slot_d" visible="false" link="15-22" local="0.7311 -0.6823 0 0.6823 0.7311 0 0 0 1 602 434 -12"/>
		<geometry name="d_place_4" model="conn_slot_d" visible="false" link="9-14" local="0.7311 0.6823 0 -0.6823 0.7311 0 0 0 1 512 518 -12"/>
		<geometry name="v_place_1" model="conn_slot_v" visible="false" link="14-20" local="1 0 0 0 1 0 0 0 1 467 434 -12"/>
		<geometry name="wire_00" model="conn_piece_h" local="1 0 0 0 1 0 0 0 1 262 140 -20"/>
		<geometry name="wire_02" model="conn_piece_h" local="1 0 0 0 1 0 0 0 1 362 140 -20"/>
		<geometry name="wire_01" model="conn_piece_d" local="0.7311 0.6823 0 -0.6823 0.7311 0 0 0 1 462 140 -20"/>
		<geometry name="wire_03" model="conn_piece_d" local="0.7311 -0.6823 0 0.6823 0.7311 0 0 0 1 562 140 -20"/>
		<geometry name="wire_04" model="conn_piece_d" local="0.7311 -0.6823 0 0.6823 0.7311 0 0 0 1 662 140 -20"/>
		<geometry name="wire_05" model="conn_piece_v" local="1 0 0 0 1 0 0 0 1 762 140 -20"/>
		<!-- Where the current comes in (node 0) and the lamp it must reach (node 29), which lights
		     ("indicator") once it does. -->
		<geometry name="source" model="conn_source" local="1 0 0 0 1 0 0 0 1 287 644 -4"/>
		<geometry name="goal" model="conn_goal" local="1 0 0 0 1 0 0 0 1 737 308 -4"/>
		<geometry name="indicator" model="conn_indicator" visible="false" local="1 0 0 0 1 0 0 0 1 737 308 -10"/>
	</resource>
</resources>
