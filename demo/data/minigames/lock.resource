<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The lock: drag the pin round its centre ("rotate", one turn, its point up at the
	     start), then click the lock or the lever to try that position ("push" on the lever). A
	     near try turns the lock ("rotate_lock", a full turn over 2 s, so the opening quarter
	     takes 0.5 s); a failed one shakes it and glows red behind it ("shake"). -->
	<resource name="lock" type="scene_resource">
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
