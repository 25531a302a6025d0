<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The safe: the dial ("handle", "rotate" one clockwise turn, its arrow up at the start)
	     with eight symbols round it (sun, moon, star, cloud, lightning, snowflake, fire,
	     droplet: symbols 0 to 7, clockwise from the top), each at the middle of its window of
	     the dial's turn (the arrow points at it); a matched symbol's glow fades on behind it
	     ("light"). Opening the game puts the glows out ("start"). -->
	<resource name="safe" type="scene_resource">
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
		<geometry name="safe_door" model="safe_door" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="symbol_1" model="safe_symbol_1" local="1 0 0 0 1 0 0 0 1 512 554 -5"/>
		<geometry name="symbol_1_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 554 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_2" model="safe_symbol_2" local="1 0 0 0 1 0 0 0 1 624 512 -5"/>
		<geometry name="symbol_2_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 624 512 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_3" model="safe_symbol_3" local="1 0 0 0 1 0 0 0 1 681 399 -5"/>
		<geometry name="symbol_3_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 681 399 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_4" model="safe_symbol_4" local="1 0 0 0 1 0 0 0 1 651 286 -5"/>
		<geometry name="symbol_4_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 651 286 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_5" model="safe_symbol_5" local="1 0 0 0 1 0 0 0 1 517 214 -5"/>
		<geometry name="symbol_5_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 517 214 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_6" model="safe_symbol_6" local="1 0 0 0 1 0 0 0 1 376 282 -5"/>
		<geometry name="symbol_6_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 376 282 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_7" model="safe_symbol_7" local="1 0 0 0 1 0 0 0 1 343 397 -5"/>
		<geometry name="symbol_7_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 343 397 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<geometry name="symbol_8" model="safe_symbol_8" local="1 0 0 0 1 0 0 0 1 398 510 -5"/>
		<geometry name="symbol_8_active" model="safe_symbol_lit" motion="m_fade" local="1 0 0 0 1 0 0 0 1 398 510 -4">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="light" first="0" last="1" length="0.4"/>
		</geometry>
		<!-- Letting go at a symbol out of turn flashes a red glow round the dial ("miss"). -->
		<geometry name="miss" model="safe_miss" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -8">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="miss" first="0" last="2" length="0.6"/>
		</geometry>
		<geometry name="handle" model="safe_dial" motion="m_spin_cw" local="1 0 0 0 1 0 0 0 1 512 384 -10">
			<add_motion name="rotate" first="0" last="4" length="1.0"/>
		</geometry>
	</resource>
</resources>
