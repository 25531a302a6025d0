<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The statue: its feathers, head and arms stand turned away; a click turns a part into
	     place ("<part>_hit1"), the feathers first, then the head, then the arms; a part clicked
	     out of its turn shakes ("<part>_refused", at home "<part>_refused_home"). With every
	     part in place the doors in its base open ("open_doors"). Reopening turns them away
	     again ("start"). -->
	<resource name="statue" type="scene_resource">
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
		<geometry name="body" model="statue_body" local="1 0 0 0 1 0 0 0 1 512 300 0">
			<geometry name="1_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 -180 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="1_pero_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="1_pero_refused" first="2" last="4" length="0.35"/>
				<add_motion name="1_pero_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="2_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 -90 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="2_pero_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="2_pero_refused" first="2" last="4" length="0.35"/>
				<add_motion name="2_pero_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="3_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 0 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="3_pero_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="3_pero_refused" first="2" last="4" length="0.35"/>
				<add_motion name="3_pero_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="4_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 90 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="4_pero_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="4_pero_refused" first="2" last="4" length="0.35"/>
				<add_motion name="4_pero_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="5_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 180 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="5_pero_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="5_pero_refused" first="2" last="4" length="0.35"/>
				<add_motion name="5_pero_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="head" model="statue_head" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 0 200 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="head_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="head_refused" first="2" last="4" length="0.35"/>
				<add_motion name="head_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="l_arm" model="statue_arm" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 -150 30 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="l_arm_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="l_arm_refused" first="2" last="4" length="0.35"/>
				<add_motion name="l_arm_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
			<geometry name="r_arm" model="statue_arm" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 150 30 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="r_arm_hit1" first="0" last="1" length="0.4"/>
				<add_motion name="r_arm_refused" first="2" last="4" length="0.35"/>
				<add_motion name="r_arm_refused_home" first="5" last="7" length="0.35"/>
			</geometry>
		</geometry>
		<geometry name="door_l" model="statue_door" motion="m_door_left" local="1 0 0 0 1 0 0 0 1 487 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_doors" first="0" last="1" length="0.8"/>
		</geometry>
		<geometry name="door_r" model="statue_door" motion="m_door_right" local="1 0 0 0 1 0 0 0 1 537 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_doors" first="0" last="1" length="0.8"/>
		</geometry>
	</resource>
</resources>
