<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The terminal with ten buttons: at most two stay pressed (hidden over their pressed look);
	     a third press lets the earliest one up. -->
	<resource name="l10_terminal" type="scene_resource">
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
		<geometry name="panel" model="l10_panel" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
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
