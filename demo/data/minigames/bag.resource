<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The travel bag and its lock of six wheels (there is no "code_5"). Each wheel is a strip
	     of the numbers 1 to 6 between the flap and the front of the bag, showing 6 when the
	     bag is opened; its "hit<n>" clip rolls it to n. "open" lifts the flap away. -->
	<resource name="bag" type="scene_resource">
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
		<geometry name="bag_body" model="bag_body" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="code_1" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 262 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 240 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 120 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 60 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_2" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 362 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 240 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 120 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 60 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_3" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 462 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 240 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 120 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 60 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_4" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 562 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 240 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 120 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 60 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_6" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 662 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 240 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 120 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 60 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_7" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 762 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 300 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 240 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 120 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 60 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="flap" model="bag_flap" motion="m_slide_up" local="1 0 0 0 1 0 0 0 1 512 564 -40">
			<add_motion name="start" first="1" last="1" length="0.05"/>
			<add_motion name="open" first="1" last="2" length="0.8"/>
		</geometry>
		<geometry name="bag_front" model="bag_flap" local="1 0 0 0 1 0 0 0 1 512 204 -40"/>
	</resource>
</resources>
