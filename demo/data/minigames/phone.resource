<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The telephone: eighteen keys over a dark keypad; a held key hides and shows the keypad
	     beneath it. No win: the player skips it once the skip bar has filled. -->
	<resource name="phone" type="scene_resource">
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
		<geometry name="body" model="phone_body" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="keypad" model="phone_keypad" local="1 0 0 0 1 0 0 0 1 512 390 -10"/>
		<geometry name="screen" model="phone_screen" local="1 0 0 0 1 0 0 0 1 512 640 -20"/>
		<geometry name="button_0" model="phone_key" local="1 0 0 0 1 0 0 0 1 512 220 -30"/>
		<geometry name="button_1" model="phone_key" local="1 0 0 0 1 0 0 0 1 412 430 -30"/>
		<geometry name="button_2" model="phone_key" local="1 0 0 0 1 0 0 0 1 512 430 -30"/>
		<geometry name="button_3" model="phone_key" local="1 0 0 0 1 0 0 0 1 612 430 -30"/>
		<geometry name="button_4" model="phone_key" local="1 0 0 0 1 0 0 0 1 412 360 -30"/>
		<geometry name="button_5" model="phone_key" local="1 0 0 0 1 0 0 0 1 512 360 -30"/>
		<geometry name="button_6" model="phone_key" local="1 0 0 0 1 0 0 0 1 612 360 -30"/>
		<geometry name="button_7" model="phone_key" local="1 0 0 0 1 0 0 0 1 412 290 -30"/>
		<geometry name="button_8" model="phone_key" local="1 0 0 0 1 0 0 0 1 512 290 -30"/>
		<geometry name="button_9" model="phone_key" local="1 0 0 0 1 0 0 0 1 612 290 -30"/>
		<geometry name="button_lt" model="phone_key" local="1 0 0 0 1 0 0 0 1 412 560 -30"/>
		<geometry name="button_t" model="phone_key" local="1 0 0 0 1 0 0 0 1 512 560 -30"/>
		<geometry name="button_rt" model="phone_key" local="1 0 0 0 1 0 0 0 1 612 560 -30"/>
		<geometry name="button_b" model="phone_key" local="1 0 0 0 1 0 0 0 1 512 500 -30"/>
		<geometry name="button_talk" model="phone_key" local="1 0 0 0 1 0 0 0 1 412 500 -30"/>
		<geometry name="button_end" model="phone_key" local="1 0 0 0 1 0 0 0 1 612 500 -30"/>
		<geometry name="button_lb" model="phone_key" local="1 0 0 0 1 0 0 0 1 412 220 -30"/>
		<geometry name="button_rb" model="phone_key" local="1 0 0 0 1 0 0 0 1 612 220 -30"/>
	</resource>
</resources>
