<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The globe: eight animals on a band round the globe ("globroot1" slides them, 4 s a
	     turn; even ones above the middle, odd ones 150 lower), the ruler above it ("rule_on",
	     300 px down over 1 s) with the nail at its foot, level with the upper row at 0 and
	     with the lower at 0.5. The plates show the next animal, above the band's top left
	     corner inside the picture; "globopen" shows the key. -->
	<resource name="globe" type="scene_resource">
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
		<geometry name="background" model="globe_background" local="1 0 0 0 1 0 0 0 1 512 400 0"/>
		<object name="glob_stoika" local="1 0 0 0 1 0 0 0 1 512 384 -10">
			<object name="south_bottom">
				<geometry name="sever_top" model="globe_band" local="1 0 0 0 1 0 0 0 1 0 0 -1">
					<geometry name="withe_house" model="globe_withe_house" motion="m_globe_0" local="1 0 0 0 1 0 0 0 1 0 75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="eagle" model="globe_eagle" motion="m_globe_1" local="1 0 0 0 1 0 0 0 1 0 -75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="octopus" model="globe_octopus" motion="m_globe_2" local="1 0 0 0 1 0 0 0 1 0 75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="alifant" model="globe_alifant" motion="m_globe_3" local="1 0 0 0 1 0 0 0 1 0 -75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="bear" model="globe_bear" motion="m_globe_4" local="1 0 0 0 1 0 0 0 1 0 75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="tiger" model="globe_tiger" motion="m_globe_5" local="1 0 0 0 1 0 0 0 1 0 -75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="camel" model="globe_camel" motion="m_globe_6" local="1 0 0 0 1 0 0 0 1 0 75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
					<geometry name="shark" model="globe_shark" motion="m_globe_7" local="1 0 0 0 1 0 0 0 1 0 -75 -2">
						<add_motion name="globroot1" first="0" last="4" length="4.0"/>
					</geometry>
				</geometry>
			</object>
			<geometry name="ruller" model="globe_ruler" motion="m_ruler" local="1 0 0 0 1 0 0 0 1 0 200 -5">
				<add_motion name="rule_on" first="0" last="1" length="1.0"/>
				<geometry name="nail" model="globe_nail" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 0 -125 2">
					<add_motion name="nail_hit" first="0" last="2" length="0.3"/>
					<add_motion name="nail_miss" first="0" last="2" length="0.3"/>
				</geometry>
			</geometry>
		</object>
		<geometry name="table_sprut" model="globe_table_sprut" motion="m_fade" local="1 0 0 0 1 0 0 0 1 300 587 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fade_on" first="0" last="1" length="0.3"/>
			<add_motion name="fade_off" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="table_alifant" model="globe_table_alifant" motion="m_fade" local="1 0 0 0 1 0 0 0 1 300 587 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fade_on" first="0" last="1" length="0.3"/>
			<add_motion name="fade_off" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="table_tiger" model="globe_table_tiger" motion="m_fade" local="1 0 0 0 1 0 0 0 1 300 587 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fade_on" first="0" last="1" length="0.3"/>
			<add_motion name="fade_off" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="table_shark" model="globe_table_shark" motion="m_fade" local="1 0 0 0 1 0 0 0 1 300 587 -20">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="fade_on" first="0" last="1" length="0.3"/>
			<add_motion name="fade_off" first="1" last="2" length="0.3"/>
		</geometry>
		<geometry name="globe_key" model="globe_key" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -40">
			<add_motion name="start" first="0" last="0" length="0.05"/>
			<add_motion name="globopen" first="0" last="1" length="0.8"/>
		</geometry>
	</resource>
</resources>
