<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The platens: six rollers, each lighting up ("wal1") with its own note; a row of green
	     lamps for the rounds won and one of red lamps for the mistakes, which light by
	     fading in ("fadeon") and go out again on reopening ("start"). -->
	<resource name="platens" type="scene_resource">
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
		<geometry name="board" model="platens_board" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="walik_1" model="platens_roller" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 272 420 -10">
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_2" model="platens_roller" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 368 420 -10">
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_3" model="platens_roller" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 464 420 -10">
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_4" model="platens_roller" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 560 420 -10">
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_5" model="platens_roller" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 656 420 -10">
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_6" model="platens_roller" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 752 420 -10">
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="lamps_green" model="platens_lamp_row" local="1 0 0 0 1 0 0 0 1 512 230 -5"/>
		<geometry name="lamp_green_1" model="platens_lamp_green" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 352 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_green_2" model="platens_lamp_green" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 432 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_green_3" model="platens_lamp_green" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 512 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_green_4" model="platens_lamp_green" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 592 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_green_5" model="platens_lamp_green" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 672 230 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamps_red" model="platens_lamp_row" local="1 0 0 0 1 0 0 0 1 512 170 -5"/>
		<geometry name="lamp_red_1" model="platens_lamp_red" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 352 170 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_red_2" model="platens_lamp_red" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 432 170 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_red_3" model="platens_lamp_red" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 512 170 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_red_4" model="platens_lamp_red" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 592 170 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="lamp_red_5" model="platens_lamp_red" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 672 170 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
	</resource>
</resources>
