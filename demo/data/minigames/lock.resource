<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The lock: drag the pin round its centre ("rotate", one turn, its point up at the
	     start), then click the lock or the lever to try that position ("push" on the lever). A
	     near try turns the lock ("rotate_lock", a full turn over 2 s, so the opening quarter
	     takes 0.5 s); a failed one shakes it and glows red behind it ("shake"). -->
	<resource name="lock" type="scene_resource">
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
		<geometry name="lock_back" model="lock_back" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<!-- A red glow behind the lock while it shakes: the try did not open it. -->
		<geometry name="lock_miss" model="lock_miss" motion="m_fade" local="1 0 0 0 1 0 0 0 1 400 384 -5">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="shake" first="0" last="2" length="0.5"/>
		</geometry>
		<object name="lock_parent" motion="m_shake" local="1 0 0 0 1 0 0 0 1 400 384 -10">
			<add_motion name="shake" first="0" last="4" length="0.5"/>
			<geometry name="lock" model="lock_body" motion="m_spin_cw" local="1 0 0 0 1 0 0 0 1 0 0 0">
				<add_motion name="rotate_lock" first="0" last="4" length="2.0"/>
			</geometry>
		</object>
		<geometry name="lock_lever" model="lock_lever" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 400 220 -20">
			<add_motion name="push" first="0" last="2" length="0.2"/>
		</geometry>
		<geometry name="shpilka" model="lock_pin" motion="m_spin_cw" local="1 0 0 0 1 0 0 0 1 700 384 -20">
			<add_motion name="rotate" first="0" last="4" length="1.0"/>
		</geometry>
	</resource>
</resources>
