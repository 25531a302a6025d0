<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The platens: six rollers of six colours, each lit and pressed down ("wal1") as its own
	     note plays and dim the rest of the time ("start"); a row of green
	     lamps for the rounds won and one of red lamps for the mistakes, which light by
	     fading in ("fadeon") and go out again on reopening ("start"); a button above the
	     rollers plays the tune again. -->
	<resource name="platens" type="scene_resource">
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
		<geometry name="board" model="platens_board" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<!-- The player hears the tune again: it plays from its start once more. -->
		<button name="again" model="platens_again" local="1 0 0 0 1 0 0 0 1 512 580 -10" click_snd="button_click">
			<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="minigame\platens_again"/>
		</button>
		<geometry name="walik_1" model="platens_roller_1" motion="m_roller" local="1 0 0 0 1 0 0 0 1 272 420 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_2" model="platens_roller_2" motion="m_roller" local="1 0 0 0 1 0 0 0 1 368 420 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_3" model="platens_roller_3" motion="m_roller" local="1 0 0 0 1 0 0 0 1 464 420 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_4" model="platens_roller_4" motion="m_roller" local="1 0 0 0 1 0 0 0 1 560 420 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_5" model="platens_roller_5" motion="m_roller" local="1 0 0 0 1 0 0 0 1 656 420 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="wal1" first="0" last="2" length="0.4"/>
		</geometry>
		<geometry name="walik_6" model="platens_roller_6" motion="m_roller" local="1 0 0 0 1 0 0 0 1 752 420 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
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
