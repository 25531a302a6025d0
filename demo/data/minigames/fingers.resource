<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The hand: four marked places at the finger tips (lit by "fadeon") and four loose pieces below; piece k belongs on place k. -->
	<resource name="fingers" type="scene_resource">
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
		<geometry name="background" model="fng_back" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="palm" model="fng_palm" local="1 0 0 0 1 0 0 0 1 512 470 -2"/>
		<geometry name="red_1" model="fng_red" motion="m_light" local="1 0 0 0 1 0 0 0 1 422 600 -5">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="red_2" model="fng_red" motion="m_light" local="1 0 0 0 1 0 0 0 1 482 630 -5">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="red_3" model="fng_red" motion="m_light" local="1 0 0 0 1 0 0 0 1 542 630 -5">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="red_4" model="fng_red" motion="m_light" local="1 0 0 0 1 0 0 0 1 602 600 -5">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fadeon" first="0" last="1" length="0.3"/>
		</geometry>
		<geometry name="finger_d1" model="fng_piece" local="1 0 0 0 1 0 0 0 1 332 230 -10"/>
		<geometry name="finger_d2" model="fng_piece" local="1 0 0 0 1 0 0 0 1 452 230 -10"/>
		<geometry name="finger_d3" model="fng_piece" local="1 0 0 0 1 0 0 0 1 572 230 -10"/>
		<geometry name="finger_d4" model="fng_piece" local="1 0 0 0 1 0 0 0 1 692 230 -10"/>
	</resource>
</resources>
