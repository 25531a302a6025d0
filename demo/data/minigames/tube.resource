<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The flute: five valves; a pressed valve goes down (its raised look fades out,
	     "klapan_<n>_off_fadeout", and its lowered look, hidden at first, fades in,
	     "klapan_<n>_on_fadein") and comes back up the other way round. The openings above
	     show how far the melody has got ("open_<n>_on", "open_<n>_off"); the key fades in at
	     the end ("key"). Reopening puts every opening out and the key away ("start"). -->
	<resource name="tube" type="scene_resource">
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
		<geometry name="flute" model="tube_flute" local="1 0 0 0 1 0 0 0 1 512 400 0"/>
		<!-- The flute's six finger holes, dark; each lights up as the melody gets to it, the
		     first at once, where the melody starts. -->
		<geometry name="hole_1" model="tube_hole" local="1 0 0 0 1 0 0 0 1 262 530 -5"/>
		<geometry name="hole_2" model="tube_hole" local="1 0 0 0 1 0 0 0 1 362 530 -5"/>
		<geometry name="hole_3" model="tube_hole" local="1 0 0 0 1 0 0 0 1 462 530 -5"/>
		<geometry name="hole_4" model="tube_hole" local="1 0 0 0 1 0 0 0 1 562 530 -5"/>
		<geometry name="hole_5" model="tube_hole" local="1 0 0 0 1 0 0 0 1 662 530 -5"/>
		<geometry name="hole_6" model="tube_hole" local="1 0 0 0 1 0 0 0 1 762 530 -5"/>
		<geometry name="open_1" model="tube_opening" motion="m_fade" local="1 0 0 0 1 0 0 0 1 262 530 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_1_on" first="0" last="1" length="0.2"/>
			<add_motion name="open_1_off" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="open_2" model="tube_opening" motion="m_fade" local="1 0 0 0 1 0 0 0 1 362 530 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_2_on" first="0" last="1" length="0.2"/>
			<add_motion name="open_2_off" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="open_3" model="tube_opening" motion="m_fade" local="1 0 0 0 1 0 0 0 1 462 530 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_3_on" first="0" last="1" length="0.2"/>
			<add_motion name="open_3_off" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="open_4" model="tube_opening" motion="m_fade" local="1 0 0 0 1 0 0 0 1 562 530 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_4_on" first="0" last="1" length="0.2"/>
			<add_motion name="open_4_off" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="open_5" model="tube_opening" motion="m_fade" local="1 0 0 0 1 0 0 0 1 662 530 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_5_on" first="0" last="1" length="0.2"/>
			<add_motion name="open_5_off" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="open_6" model="tube_opening" motion="m_fade" local="1 0 0 0 1 0 0 0 1 762 530 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open_6_on" first="0" last="1" length="0.2"/>
			<add_motion name="open_6_off" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="kapan_off_1" model="tube_valve_up" motion="m_fade" local="1 0 0 0 1 0 0 0 1 312 400 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="klapan_1_off_fadeout" first="1" last="2" length="0.2"/>
			<add_motion name="klapan_1_off_fadein" first="0" last="1" length="0.2"/>
		</geometry>
		<geometry name="kapan_on_1" model="tube_valve_down" motion="m_fade" visible="false" local="1 0 0 0 1 0 0 0 1 312 400 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="klapan_1_on_fadein" first="0" last="1" length="0.2"/>
			<add_motion name="klapan_1_on_fadeout" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="kapan_off_2" model="tube_valve_up" motion="m_fade" local="1 0 0 0 1 0 0 0 1 412 400 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="klapan_2_off_fadeout" first="1" last="2" length="0.2"/>
			<add_motion name="klapan_2_off_fadein" first="0" last="1" length="0.2"/>
		</geometry>
		<geometry name="kapan_on_2" model="tube_valve_down" motion="m_fade" visible="false" local="1 0 0 0 1 0 0 0 1 412 400 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="klapan_2_on_fadein" first="0" last="1" length="0.2"/>
			<add_motion name="klapan_2_on_fadeout" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="kapan_off_3" model="tube_valve_up" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 400 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="klapan_3_off_fadeout" first="1" last="2" length="0.2"/>
			<add_motion name="klapan_3_off_fadein" first="0" last="1" length="0.2"/>
		</geometry>
		<geometry name="kapan_on_3" model="tube_valve_down" motion="m_fade" visible="false" local="1 0 0 0 1 0 0 0 1 512 400 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="klapan_3_on_fadein" first="0" last="1" length="0.2"/>
			<add_motion name="klapan_3_on_fadeout" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="kapan_off_4" model="tube_valve_up" motion="m_fade" local="1 0 0 0 1 0 0 0 1 612 400 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="klapan_4_off_fadeout" first="1" last="2" length="0.2"/>
			<add_motion name="klapan_4_off_fadein" first="0" last="1" length="0.2"/>
		</geometry>
		<geometry name="kapan_on_4" model="tube_valve_down" motion="m_fade" visible="false" local="1 0 0 0 1 0 0 0 1 612 400 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="klapan_4_on_fadein" first="0" last="1" length="0.2"/>
			<add_motion name="klapan_4_on_fadeout" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="kapan_off_5" model="tube_valve_up" motion="m_fade" local="1 0 0 0 1 0 0 0 1 712 400 -10">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="klapan_5_off_fadeout" first="1" last="2" length="0.2"/>
			<add_motion name="klapan_5_off_fadein" first="0" last="1" length="0.2"/>
		</geometry>
		<geometry name="kapan_on_5" model="tube_valve_down" motion="m_fade" visible="false" local="1 0 0 0 1 0 0 0 1 712 400 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="klapan_5_on_fadein" first="0" last="1" length="0.2"/>
			<add_motion name="klapan_5_on_fadeout" first="1" last="2" length="0.2"/>
		</geometry>
		<geometry name="key" model="tube_key" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 512 250 -10">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="key" first="0" last="1" length="0.6"/>
		</geometry>
	</resource>
</resources>
