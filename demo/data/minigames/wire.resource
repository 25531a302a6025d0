<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The wire: each click swings the cutter ("hit1".."hit3"); past the middle of a swing one
	     piece of the wire falls away ("break1".."break3"). Reopening brings the pieces back. -->
	<resource name="wire" type="scene_resource">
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
		<geometry name="board" model="wire_board" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="wire_1" model="wire_piece" motion="m_fade" local="1 0 0 0 1 0 0 0 1 352 384 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="break1" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="wire_2" model="wire_piece" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="break2" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="wire_3" model="wire_piece" motion="m_fade" local="1 0 0 0 1 0 0 0 1 672 384 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="break3" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="cutter" model="wire_cutter" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 512 500 -30">
			<add_motion name="hit1" first="0" last="2" length="0.5"/>
			<add_motion name="hit2" first="0" last="2" length="0.5"/>
			<add_motion name="hit3" first="0" last="2" length="0.5"/>
		</geometry>
	</resource>
</resources>
