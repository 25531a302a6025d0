<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The heads: 64 points (row 0 at the bottom, the heads start on row 7), the 210 rays between neighbouring points, eight two-look heads (lit look at texture offset 0.5). -->
	<resource name="faces" type="scene_resource">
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
		<geometry name="board" model="fc_board" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="point_0_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 160 -5"/>
		<geometry name="point_0_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 160 -5"/>
		<geometry name="point_0_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 160 -5"/>
		<geometry name="point_0_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 160 -5"/>
		<geometry name="point_0_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 160 -5"/>
		<geometry name="point_0_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 160 -5"/>
		<geometry name="point_0_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 160 -5"/>
		<geometry name="point_0_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 160 -5"/>
		<geometry name="point_1_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 224 -5"/>
		<geometry name="point_1_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 224 -5"/>
		<geometry name="point_1_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 224 -5"/>
		<geometry name="point_1_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 224 -5"/>
		<geometry name="point_1_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 224 -5"/>
		<geometry name="point_1_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 224 -5"/>
		<geometry name="point_1_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 224 -5"/>
		<geometry name="point_1_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 224 -5"/>
		<geometry name="point_2_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 288 -5"/>
		<geometry name="point_2_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 288 -5"/>
		<geometry name="point_2_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 288 -5"/>
		<geometry name="point_2_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 288 -5"/>
		<geometry name="point_2_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 288 -5"/>
		<geometry name="point_2_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 288 -5"/>
		<geometry name="point_2_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 288 -5"/>
		<geometry name="point_2_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 288 -5"/>
		<geometry name="point_3_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 352 -5"/>
		<geometry name="point_3_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 352 -5"/>
		<geometry name="point_3_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 352 -5"/>
		<geometry name="point_3_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 352 -5"/>
		<geometry name="point_3_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 352 -5"/>
		<geometry name="point_3_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 352 -5"/>
		<geometry name="point_3_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 352 -5"/>
		<geometry name="point_3_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 352 -5"/>
		<geometry name="point_4_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 416 -5"/>
		<geometry name="point_4_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 416 -5"/>
		<geometry name="point_4_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 416 -5"/>
		<geometry name="point_4_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 416 -5"/>
		<geometry name="point_4_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 416 -5"/>
		<geometry name="point_4_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 416 -5"/>
		<geometry name="point_4_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 416 -5"/>
		<geometry name="point_4_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 416 -5"/>
		<geometry name="point_5_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 480 -5"/>
		<geometry name="point_5_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 480 -5"/>
		<geometry name="point_5_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 480 -5"/>
		<geometry name="point_5_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 480 -5"/>
		<geometry name="point_5_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 480 -5"/>
		<geometry name="point_5_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 480 -5"/>
		<geometry name="point_5_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 480 -5"/>
		<geometry name="point_5_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 480 -5"/>
		<geometry name="point_6_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 544 -5"/>
		<geometry name="point_6_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 544 -5"/>
		<geometry name="point_6_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 544 -5"/>
		<geometry name="point_6_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 544 -5"/>
		<geometry name="point_6_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 544 -5"/>
		<geometry name="point_6_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 544 -5"/>
		<geometry name="point_6_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 544 -5"/>
		<geometry name="point_6_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 544 -5"/>
		<geometry name="point_7_0" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 288 608 -5"/>
		<geometry name="point_7_1" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 352 608 -5"/>
		<geometry name="point_7_2" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 416 608 -5"/>
		<geometry name="point_7_3" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 480 608 -5"/>
		<geometry name="point_7_4" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 544 608 -5"/>
		<geometry name="point_7_5" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 608 608 -5"/>
		<geometry name="point_7_6" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 672 608 -5"/>
		<geometry name="point_7_7" model="fc_point" visible="false" local="1 0 0 0 1 0 0 0 1 736 608 -5"/>
		<geometry name="ray_00_01" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 160 -3"/>
		<geometry name="ray_00_10" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 192 -3"/>
		<geometry name="ray_00_11" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 192 -3"/>
		<geometry name="ray_01_02" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 160 -3"/>
		<geometry name="ray_01_11" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 192 -3"/>
		<geometry name="ray_01_12" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 192 -3"/>
		<geometry name="ray_01_10" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 192 -3"/>
		<geometry name="ray_02_03" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 160 -3"/>
		<geometry name="ray_02_12" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 192 -3"/>
		<geometry name="ray_02_13" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 192 -3"/>
		<geometry name="ray_02_11" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 192 -3"/>
		<geometry name="ray_03_04" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 160 -3"/>
		<geometry name="ray_03_13" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 192 -3"/>
		<geometry name="ray_03_14" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 192 -3"/>
		<geometry name="ray_03_12" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 192 -3"/>
		<geometry name="ray_04_05" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 160 -3"/>
		<geometry name="ray_04_14" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 192 -3"/>
		<geometry name="ray_04_15" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 192 -3"/>
		<geometry name="ray_04_13" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 192 -3"/>
		<geometry name="ray_05_06" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 160 -3"/>
		<geometry name="ray_05_15" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 192 -3"/>
		<geometry name="ray_05_16" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 192 -3"/>
		<geometry name="ray_05_14" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 192 -3"/>
		<geometry name="ray_06_07" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 160 -3"/>
		<geometry name="ray_06_16" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 192 -3"/>
		<geometry name="ray_06_17" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 192 -3"/>
		<geometry name="ray_06_15" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 192 -3"/>
		<geometry name="ray_07_17" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 192 -3"/>
		<geometry name="ray_07_16" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 192 -3"/>
		<geometry name="ray_10_11" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 224 -3"/>
		<geometry name="ray_10_20" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 256 -3"/>
		<geometry name="ray_10_21" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 256 -3"/>
		<geometry name="ray_11_12" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 224 -3"/>
		<geometry name="ray_11_21" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 256 -3"/>
		<geometry name="ray_11_22" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 256 -3"/>
		<geometry name="ray_11_20" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 256 -3"/>
		<geometry name="ray_12_13" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 224 -3"/>
		<geometry name="ray_12_22" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 256 -3"/>
		<geometry name="ray_12_23" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 256 -3"/>
		<geometry name="ray_12_21" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 256 -3"/>
		<geometry name="ray_13_14" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 224 -3"/>
		<geometry name="ray_13_23" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 256 -3"/>
		<geometry name="ray_13_24" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 256 -3"/>
		<geometry name="ray_13_22" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 256 -3"/>
		<geometry name="ray_14_15" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 224 -3"/>
		<geometry name="ray_14_24" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 256 -3"/>
		<geometry name="ray_14_25" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 256 -3"/>
		<geometry name="ray_14_23" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 256 -3"/>
		<geometry name="ray_15_16" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 224 -3"/>
		<geometry name="ray_15_25" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 256 -3"/>
		<geometry name="ray_15_26" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 256 -3"/>
		<geometry name="ray_15_24" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 256 -3"/>
		<geometry name="ray_16_17" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 224 -3"/>
		<geometry name="ray_16_26" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 256 -3"/>
		<geometry name="ray_16_27" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 256 -3"/>
		<geometry name="ray_16_25" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 256 -3"/>
		<geometry name="ray_17_27" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 256 -3"/>
		<geometry name="ray_17_26" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 256 -3"/>
		<geometry name="ray_20_21" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 288 -3"/>
		<geometry name="ray_20_30" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 320 -3"/>
		<geometry name="ray_20_31" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 320 -3"/>
		<geometry name="ray_21_22" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 288 -3"/>
		<geometry name="ray_21_31" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 320 -3"/>
		<geometry name="ray_21_32" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 320 -3"/>
		<geometry name="ray_21_30" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 320 -3"/>
		<geometry name="ray_22_23" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 288 -3"/>
		<geometry name="ray_22_32" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 320 -3"/>
		<geometry name="ray_22_33" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 320 -3"/>
		<geometry name="ray_22_31" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 320 -3"/>
		<geometry name="ray_23_24" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 288 -3"/>
		<geometry name="ray_23_33" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 320 -3"/>
		<geometry name="ray_23_34" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 320 -3"/>
		<geometry name="ray_23_32" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 320 -3"/>
		<geometry name="ray_24_25" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 288 -3"/>
		<geometry name="ray_24_34" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 320 -3"/>
		<geometry name="ray_24_35" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 320 -3"/>
		<geometry name="ray_24_33" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 320 -3"/>
		<geometry name="ray_25_26" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 288 -3"/>
		<geometry name="ray_25_35" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 320 -3"/>
		<geometry name="ray_25_36" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 320 -3"/>
		<geometry name="ray_25_34" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 320 -3"/>
		<geometry name="ray_26_27" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 288 -3"/>
		<geometry name="ray_26_36" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 320 -3"/>
		<geometry name="ray_26_37" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 320 -3"/>
		<geometry name="ray_26_35" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 320 -3"/>
		<geometry name="ray_27_37" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 320 -3"/>
		<geometry name="ray_27_36" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 320 -3"/>
		<geometry name="ray_30_31" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 352 -3"/>
		<geometry name="ray_30_40" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 384 -3"/>
		<geometry name="ray_30_41" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 384 -3"/>
		<geometry name="ray_31_32" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 352 -3"/>
		<geometry name="ray_31_41" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 384 -3"/>
		<geometry name="ray_31_42" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 384 -3"/>
		<geometry name="ray_31_40" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 384 -3"/>
		<geometry name="ray_32_33" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 352 -3"/>
		<geometry name="ray_32_42" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 384 -3"/>
		<geometry name="ray_32_43" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 384 -3"/>
		<geometry name="ray_32_41" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 384 -3"/>
		<geometry name="ray_33_34" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 352 -3"/>
		<geometry name="ray_33_43" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 384 -3"/>
		<geometry name="ray_33_44" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 384 -3"/>
		<geometry name="ray_33_42" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 384 -3"/>
		<geometry name="ray_34_35" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 352 -3"/>
		<geometry name="ray_34_44" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 384 -3"/>
		<geometry name="ray_34_45" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 384 -3"/>
		<geometry name="ray_34_43" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 384 -3"/>
		<geometry name="ray_35_36" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 352 -3"/>
		<geometry name="ray_35_45" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 384 -3"/>
		<geometry name="ray_35_46" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 384 -3"/>
		<geometry name="ray_35_44" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 384 -3"/>
		<geometry name="ray_36_37" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 352 -3"/>
		<geometry name="ray_36_46" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 384 -3"/>
		<geometry name="ray_36_47" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 384 -3"/>
		<geometry name="ray_36_45" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 384 -3"/>
		<geometry name="ray_37_47" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 384 -3"/>
		<geometry name="ray_37_46" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 384 -3"/>
		<geometry name="ray_40_41" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 416 -3"/>
		<geometry name="ray_40_50" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 448 -3"/>
		<geometry name="ray_40_51" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 448 -3"/>
		<geometry name="ray_41_42" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 416 -3"/>
		<geometry name="ray_41_51" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 448 -3"/>
		<geometry name="ray_41_52" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 448 -3"/>
		<geometry name="ray_41_50" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 448 -3"/>
		<geometry name="ray_42_43" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 416 -3"/>
		<geometry name="ray_42_52" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 448 -3"/>
		<geometry name="ray_42_53" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 448 -3"/>
		<geometry name="ray_42_51" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 448 -3"/>
		<geometry name="ray_43_44" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 416 -3"/>
		<geometry name="ray_43_53" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 448 -3"/>
		<geometry name="ray_43_54" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 448 -3"/>
		<geometry name="ray_43_52" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 448 -3"/>
		<geometry name="ray_44_45" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 416 -3"/>
		<geometry name="ray_44_54" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 448 -3"/>
		<geometry name="ray_44_55" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 448 -3"/>
		<geometry name="ray_44_53" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 448 -3"/>
		<geometry name="ray_45_46" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 416 -3"/>
		<geometry name="ray_45_55" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 448 -3"/>
		<geometry name="ray_45_56" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 448 -3"/>
		<geometry name="ray_45_54" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 448 -3"/>
		<geometry name="ray_46_47" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 416 -3"/>
		<geometry name="ray_46_56" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 448 -3"/>
		<geometry name="ray_46_57" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 448 -3"/>
		<geometry name="ray_46_55" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 448 -3"/>
		<geometry name="ray_47_57" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 448 -3"/>
		<geometry name="ray_47_56" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 448 -3"/>
		<geometry name="ray_50_51" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 480 -3"/>
		<geometry name="ray_50_60" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 512 -3"/>
		<geometry name="ray_50_61" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 512 -3"/>
		<geometry name="ray_51_52" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 480 -3"/>
		<geometry name="ray_51_61" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 512 -3"/>
		<geometry name="ray_51_62" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 512 -3"/>
		<geometry name="ray_51_60" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 512 -3"/>
		<geometry name="ray_52_53" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 480 -3"/>
		<geometry name="ray_52_62" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 512 -3"/>
		<geometry name="ray_52_63" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 512 -3"/>
		<geometry name="ray_52_61" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 512 -3"/>
		<geometry name="ray_53_54" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 480 -3"/>
		<geometry name="ray_53_63" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 512 -3"/>
		<geometry name="ray_53_64" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 512 -3"/>
		<geometry name="ray_53_62" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 512 -3"/>
		<geometry name="ray_54_55" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 480 -3"/>
		<geometry name="ray_54_64" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 512 -3"/>
		<geometry name="ray_54_65" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 512 -3"/>
		<geometry name="ray_54_63" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 512 -3"/>
		<geometry name="ray_55_56" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 480 -3"/>
		<geometry name="ray_55_65" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 512 -3"/>
		<geometry name="ray_55_66" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 512 -3"/>
		<geometry name="ray_55_64" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 512 -3"/>
		<geometry name="ray_56_57" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 480 -3"/>
		<geometry name="ray_56_66" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 512 -3"/>
		<geometry name="ray_56_67" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 512 -3"/>
		<geometry name="ray_56_65" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 512 -3"/>
		<geometry name="ray_57_67" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 512 -3"/>
		<geometry name="ray_57_66" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 512 -3"/>
		<geometry name="ray_60_61" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 544 -3"/>
		<geometry name="ray_60_70" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 288 576 -3"/>
		<geometry name="ray_60_71" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 320 576 -3"/>
		<geometry name="ray_61_62" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 544 -3"/>
		<geometry name="ray_61_71" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 352 576 -3"/>
		<geometry name="ray_61_72" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 384 576 -3"/>
		<geometry name="ray_61_70" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 320 576 -3"/>
		<geometry name="ray_62_63" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 544 -3"/>
		<geometry name="ray_62_72" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 416 576 -3"/>
		<geometry name="ray_62_73" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 448 576 -3"/>
		<geometry name="ray_62_71" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 384 576 -3"/>
		<geometry name="ray_63_64" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 544 -3"/>
		<geometry name="ray_63_73" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 480 576 -3"/>
		<geometry name="ray_63_74" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 512 576 -3"/>
		<geometry name="ray_63_72" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 448 576 -3"/>
		<geometry name="ray_64_65" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 544 -3"/>
		<geometry name="ray_64_74" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 544 576 -3"/>
		<geometry name="ray_64_75" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 576 576 -3"/>
		<geometry name="ray_64_73" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 512 576 -3"/>
		<geometry name="ray_65_66" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 544 -3"/>
		<geometry name="ray_65_75" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 608 576 -3"/>
		<geometry name="ray_65_76" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 640 576 -3"/>
		<geometry name="ray_65_74" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 576 576 -3"/>
		<geometry name="ray_66_67" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 544 -3"/>
		<geometry name="ray_66_76" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 672 576 -3"/>
		<geometry name="ray_66_77" model="fc_ray" visible="false" local="1 1 0 -0.7071 0.7071 0 0 0 1 704 576 -3"/>
		<geometry name="ray_66_75" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 640 576 -3"/>
		<geometry name="ray_67_77" model="fc_ray" visible="false" local="0 1 0 -1 0 0 0 0 1 736 576 -3"/>
		<geometry name="ray_67_76" model="fc_ray" visible="false" local="-1 1 0 -0.7071 -0.7071 0 0 0 1 704 576 -3"/>
		<geometry name="ray_70_71" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 320 608 -3"/>
		<geometry name="ray_71_72" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 384 608 -3"/>
		<geometry name="ray_72_73" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 448 608 -3"/>
		<geometry name="ray_73_74" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 512 608 -3"/>
		<geometry name="ray_74_75" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 576 608 -3"/>
		<geometry name="ray_75_76" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 640 608 -3"/>
		<geometry name="ray_76_77" model="fc_ray" visible="false" local="1 0 0 0 1 0 0 0 1 704 608 -3"/>
		<geometry name="head_0" model="fc_head" local="1 0 0 0 1 0 0 0 1 288 608 -10"/>
		<geometry name="head_1" model="fc_head" local="1 0 0 0 1 0 0 0 1 352 608 -10"/>
		<geometry name="head_2" model="fc_head" local="1 0 0 0 1 0 0 0 1 416 608 -10"/>
		<geometry name="head_3" model="fc_head" local="1 0 0 0 1 0 0 0 1 480 608 -10"/>
		<geometry name="head_4" model="fc_head" local="1 0 0 0 1 0 0 0 1 544 608 -10"/>
		<geometry name="head_5" model="fc_head" local="1 0 0 0 1 0 0 0 1 608 608 -10"/>
		<geometry name="head_6" model="fc_head" local="1 0 0 0 1 0 0 0 1 672 608 -10"/>
		<geometry name="head_7" model="fc_head" local="1 0 0 0 1 0 0 0 1 736 608 -10"/>
	</resource>
</resources>
