<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The travel bag and its lock of six wheels (there is no "code_5"). Each wheel is a strip
	     of the numbers 6, 1 to 6 between the flap and the front of the bag, which leave a window
	     one number high; it shows 6 when the game opens, and its "hit<n>" clip rolls it on to
	     n, so that every turn, from 6 to 1 too, rolls the next number up into the window. The
	     numbers stand closer than the window is high, so that the flap and the front hide the
	     whole strip wherever it stands.
	     "open" shows the bag opened over the lock. -->
	<resource name="bag" type="scene_resource">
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
		<geometry name="bag_body" model="bag_body" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="code_1" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 262 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -50 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -100 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -150 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -200 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -250 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_2" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 362 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -50 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -100 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -150 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -200 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -250 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_3" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 462 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -50 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -100 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -150 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -200 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -250 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_4" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 562 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -50 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -100 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -150 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -200 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -250 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_6" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 662 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -50 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -100 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -150 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -200 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -250 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="code_7" model="bag_wheel" motion="m_wheel6" local="1 0 0 0 1 0 0 0 1 762 384 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -50 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -100 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -150 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -200 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -250 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="6"/>
		</geometry>
		<geometry name="flap" model="bag_flap" local="1 0 0 0 1 0 0 0 1 512 564 -40"/>
		<geometry name="bag_front" model="bag_flap" local="1 0 0 0 1 0 0 0 1 512 204 -40"/>
		<!-- The bag opened: it comes up over the lock, which stays as it is below it. -->
		<geometry name="inside" model="bag_inside" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 512 384 -45">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="open" first="0" last="1" length="0.8"/>
		</geometry>
	</resource>
</resources>
