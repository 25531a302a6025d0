<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The statue: its feathers, head and arms stand turned away; a click turns a part into
	     place ("<part>_hit1"), the feathers first, then the head, then the arms. With every
	     part in place the doors in its base open ("open_doors"). Reopening turns them away
	     again ("start"). -->
	<resource name="statue" type="scene_resource">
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
		<geometry name="body" model="statue_body" local="1 0 0 0 1 0 0 0 1 512 300 0">
			<geometry name="1_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 -180 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="1_pero_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="2_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 -90 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="2_pero_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="3_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 0 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="3_pero_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="4_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 90 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="4_pero_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="5_pero" model="statue_feather" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 180 310 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="5_pero_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="head" model="statue_head" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 0 200 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="head_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="l_arm" model="statue_arm" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 -150 30 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="l_arm_hit1" first="0" last="1" length="0.4"/>
			</geometry>
			<geometry name="r_arm" model="statue_arm" motion="m_turn_home" local="1 0 0 0 1 0 0 0 1 150 30 -20">
				<add_motion name="start" first="0" last="0" length="0.05"/>
				<add_motion name="r_arm_hit1" first="0" last="1" length="0.4"/>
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
