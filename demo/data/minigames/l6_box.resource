<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The box with a keypad: ten digit keys, "P" and "ON", and a window of four digits.
	     A held key hides and shows its pressed look beneath it. -->
	<resource name="l6_box" type="scene_resource">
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
		<geometry name="box" model="l6_box_body" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="window" model="l6_box_window" local="1 0 0 0 1 0 0 0 1 512 590 -10"/>
		<text name="code1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 428 590 -20" font_id="2" alignment="cc" text=" "/>
		<text name="code2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 484 590 -20" font_id="2" alignment="cc" text=" "/>
		<text name="code3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 540 590 -20" font_id="2" alignment="cc" text=" "/>
		<text name="code4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 596 590 -20" font_id="2" alignment="cc" text=" "/>
		<geometry name="pressed_0" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 512 240 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
		</geometry>
		<geometry name="button_0" model="l6_key" local="1 0 0 0 1 0 0 0 1 512 240 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
		</geometry>
		<geometry name="pressed_1" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 412 480 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="1"/>
		</geometry>
		<geometry name="button_1" model="l6_key" local="1 0 0 0 1 0 0 0 1 412 480 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="1"/>
		</geometry>
		<geometry name="pressed_2" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 512 480 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="2"/>
		</geometry>
		<geometry name="button_2" model="l6_key" local="1 0 0 0 1 0 0 0 1 512 480 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="2"/>
		</geometry>
		<geometry name="pressed_3" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 612 480 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="3"/>
		</geometry>
		<geometry name="button_3" model="l6_key" local="1 0 0 0 1 0 0 0 1 612 480 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="3"/>
		</geometry>
		<geometry name="pressed_4" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 412 400 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="4"/>
		</geometry>
		<geometry name="button_4" model="l6_key" local="1 0 0 0 1 0 0 0 1 412 400 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="4"/>
		</geometry>
		<geometry name="pressed_5" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 512 400 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="5"/>
		</geometry>
		<geometry name="button_5" model="l6_key" local="1 0 0 0 1 0 0 0 1 512 400 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="5"/>
		</geometry>
		<geometry name="pressed_6" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 612 400 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="button_6" model="l6_key" local="1 0 0 0 1 0 0 0 1 612 400 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="pressed_7" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 412 320 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="7"/>
		</geometry>
		<geometry name="button_7" model="l6_key" local="1 0 0 0 1 0 0 0 1 412 320 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="7"/>
		</geometry>
		<geometry name="pressed_8" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 512 320 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="8"/>
		</geometry>
		<geometry name="button_8" model="l6_key" local="1 0 0 0 1 0 0 0 1 512 320 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="8"/>
		</geometry>
		<geometry name="pressed_9" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 612 320 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="9"/>
		</geometry>
		<geometry name="button_9" model="l6_key" local="1 0 0 0 1 0 0 0 1 612 320 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="9"/>
		</geometry>
		<geometry name="pressed_p" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 412 240 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="P"/>
		</geometry>
		<geometry name="button_p" model="l6_key" local="1 0 0 0 1 0 0 0 1 412 240 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="P"/>
		</geometry>
		<geometry name="pressed_on" model="l6_key_down" local="1 0 0 0 1 0 0 0 1 612 240 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="ON"/>
		</geometry>
		<geometry name="button_on" model="l6_key" local="1 0 0 0 1 0 0 0 1 612 240 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="ON"/>
		</geometry>
	</resource>
</resources>
