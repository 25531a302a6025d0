<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The telephone: eighteen keys over a dark keypad; a held key hides and shows the keypad
	     beneath it. No win: the player skips it once the skip bar has filled. -->
	<resource name="phone" type="scene_resource">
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
