<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The terminal with ten buttons: at most two stay pressed (hidden over their pressed look);
	     a third press lets the earliest one up. The star chart lies beside it. -->
	<resource name="l10_terminal" type="scene_resource">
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
		<geometry name="panel" model="l10_panel" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<!-- The star chart the player brought, shown beside the keypad: the frame covers the
		     inventory, and the chart marks the two buttons. -->
		<geometry name="chart" model="l10_chart" local="1 0 0 0 1 0 0 0 1 166 400 -10"/>
		<geometry name="lamp" model="l10_lamp" local="1 0 0 0 1 0 0 0 1 512 570 -10"/>
		<geometry name="pressed_0" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 362 440 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
		</geometry>
		<geometry name="button_0" model="l10_key" local="1 0 0 0 1 0 0 0 1 362 440 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
		</geometry>
		<geometry name="pressed_1" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 462 440 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="1"/>
		</geometry>
		<geometry name="button_1" model="l10_key" local="1 0 0 0 1 0 0 0 1 462 440 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="1"/>
		</geometry>
		<geometry name="pressed_2" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 562 440 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="2"/>
		</geometry>
		<geometry name="button_2" model="l10_key" local="1 0 0 0 1 0 0 0 1 562 440 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="2"/>
		</geometry>
		<geometry name="pressed_3" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 662 440 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="3"/>
		</geometry>
		<geometry name="button_3" model="l10_key" local="1 0 0 0 1 0 0 0 1 662 440 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="3"/>
		</geometry>
		<geometry name="pressed_4" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 362 340 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="4"/>
		</geometry>
		<geometry name="button_4" model="l10_key" local="1 0 0 0 1 0 0 0 1 362 340 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="4"/>
		</geometry>
		<geometry name="pressed_5" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 462 340 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="5"/>
		</geometry>
		<geometry name="button_5" model="l10_key" local="1 0 0 0 1 0 0 0 1 462 340 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="5"/>
		</geometry>
		<geometry name="pressed_6" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 562 340 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="button_6" model="l10_key" local="1 0 0 0 1 0 0 0 1 562 340 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="pressed_7" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 662 340 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="7"/>
		</geometry>
		<geometry name="button_7" model="l10_key" local="1 0 0 0 1 0 0 0 1 662 340 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="7"/>
		</geometry>
		<geometry name="pressed_in" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 412 230 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="IN"/>
		</geometry>
		<geometry name="button_in" model="l10_key" local="1 0 0 0 1 0 0 0 1 412 230 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="IN"/>
		</geometry>
		<geometry name="pressed_number" model="l10_key_down" local="1 0 0 0 1 0 0 0 1 612 230 -20">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="#"/>
		</geometry>
		<geometry name="button_number" model="l10_key" local="1 0 0 0 1 0 0 0 1 612 230 -30">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="#"/>
		</geometry>
	</resource>
</resources>
