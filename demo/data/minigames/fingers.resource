<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The hand: four marked places at the finger tips (lit by "fadeon") and four loose pieces below; piece k belongs on place k. -->
	<resource name="fingers" type="scene_resource">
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
		<geometry name="background" model="fng_back" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="palm" model="fng_palm" local="1 0 0 0 1 0 0 0 1 512 470 -2"/>
		<geometry name="red_1" model="fng_place" motion="m_light" local="1 0 0 0 1 0 0 0 1 422 600 -5">
			<geometry name="sign" model="fng_sign_1" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="red_2" model="fng_place" motion="m_light" local="1 0 0 0 1 0 0 0 1 482 630 -5">
			<geometry name="sign" model="fng_sign_2" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="red_3" model="fng_place" motion="m_light" local="1 0 0 0 1 0 0 0 1 542 630 -5">
			<geometry name="sign" model="fng_sign_3" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="red_4" model="fng_place" motion="m_light" local="1 0 0 0 1 0 0 0 1 602 600 -5">
			<geometry name="sign" model="fng_sign_4" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="finger_d1" model="fng_piece" local="1 0 0 0 1 0 0 0 1 332 230 -10">
			<geometry name="sign" model="fng_sign_1" local="1 0 0 0 1 0 0 0 1 0 10 -1"/>
		</geometry>
		<geometry name="finger_d2" model="fng_piece" local="1 0 0 0 1 0 0 0 1 452 230 -10">
			<geometry name="sign" model="fng_sign_2" local="1 0 0 0 1 0 0 0 1 0 10 -1"/>
		</geometry>
		<geometry name="finger_d3" model="fng_piece" local="1 0 0 0 1 0 0 0 1 572 230 -10">
			<geometry name="sign" model="fng_sign_3" local="1 0 0 0 1 0 0 0 1 0 10 -1"/>
		</geometry>
		<geometry name="finger_d4" model="fng_piece" local="1 0 0 0 1 0 0 0 1 692 230 -10">
			<geometry name="sign" model="fng_sign_4" local="1 0 0 0 1 0 0 0 1 0 10 -1"/>
		</geometry>
	</resource>
</resources>
