<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The hammer: held down, the hammer winds back from the stone ("down" run backwards by
	     the game); released, it swings ("hit2".."hit5", a good blow) and, part way through,
	     the stone cracks one stage further ("break1".."break7", a sheet), the background
	     shakes ("shake") and a flash ("strike", a sheet) shows where the head met the stone.
	     A missed blow ("hit1" too long a hold, "hit6" too short) stops short above the stone
	     and leaves a cross beside it until the next hold. Reopening mends the stone
	     ("start"). -->
	<resource name="hammer" type="scene_resource">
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
		<geometry name="bg" model="hammer_bg" motion="m_shake" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="shake" first="0" last="4" length="0.3"/>
		</geometry>
		<geometry name="stone" model="hammer_stone" local="1 0 0 0 1 0 0 0 1 490 248 -10"/>
		<object name="molotok" motion="m_hammer" local="1 0 0 0 1 0 0 0 1 720 330 -20">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="down" first="0" last="1" length="0.5"/>
			<add_motion name="hit1" first="4" last="7" length="0.6"/>
			<add_motion name="hit2" first="0" last="3" length="0.6"/>
			<add_motion name="hit3" first="0" last="3" length="0.6"/>
			<add_motion name="hit4" first="0" last="3" length="0.6"/>
			<add_motion name="hit5" first="0" last="3" length="0.6"/>
			<add_motion name="hit6" first="4" last="7" length="0.6"/>
			<geometry name="handle" model="hammer_handle" local="1 0 0 0 1 0 0 0 1 -115 0 0"/>
			<geometry name="head" model="hammer_head" local="1 0 0 0 1 0 0 0 1 -230 0 -1"/>
			<object name="emiter" local="1 0 0 0 1 0 0 0 1 -230 -45 0"/>
		</object>
		<geometry name="strike" model="hammer_strike" local="1 0 0 0 1 0 0 0 1 490 285 -30"/>
		<geometry name="miss" model="hammer_miss" motion="m_hammer_miss" local="1 0 0 0 1 0 0 0 1 610 250 -30">
			<add_motion name="start" first="0" last="1" length="0.05"/>
			<add_motion name="down" first="0" last="1" length="0.5"/>
			<add_motion name="hit1" first="1" last="2" length="0.6"/>
			<add_motion name="hit2" first="0" last="1" length="0.6"/>
			<add_motion name="hit3" first="0" last="1" length="0.6"/>
			<add_motion name="hit4" first="0" last="1" length="0.6"/>
			<add_motion name="hit5" first="0" last="1" length="0.6"/>
			<add_motion name="hit6" first="1" last="2" length="0.6"/>
		</geometry>
	</resource>
</resources>
