<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The keypad terminal: ten keys type into a display of six digits. A wrong code makes
	     the screen shake ("mistake") and clears; the right one plays "correct". -->
	<resource name="terminal" type="scene_resource">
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
		<geometry name="body" model="terminal_body" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="screen" model="terminal_screen" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 512 560 -10">
			<add_motion name="mistake" first="0" last="2" length="0.6"/>
			<add_motion name="correct" first="0" last="2" length="0.8"/>
		</geometry>
		<text name="code0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 372 560 -20" font_id="2" alignment="cc" text="0"/>
		<text name="code1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 428 560 -20" font_id="2" alignment="cc" text="0"/>
		<text name="code2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 484 560 -20" font_id="2" alignment="cc" text="0"/>
		<text name="code3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 540 560 -20" font_id="2" alignment="cc" text="0"/>
		<text name="code4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 596 560 -20" font_id="2" alignment="cc" text="0"/>
		<text name="code5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 652 560 -20" font_id="2" alignment="cc" text="0"/>
		<button name="button0" model="terminal_key" local="1 0 0 0 1 0 0 0 1 512 220 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
		</button>
		<button name="button1" model="terminal_key" local="1 0 0 0 1 0 0 0 1 412 460 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="1"/>
		</button>
		<button name="button2" model="terminal_key" local="1 0 0 0 1 0 0 0 1 512 460 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="2"/>
		</button>
		<button name="button3" model="terminal_key" local="1 0 0 0 1 0 0 0 1 612 460 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="3"/>
		</button>
		<button name="button4" model="terminal_key" local="1 0 0 0 1 0 0 0 1 412 380 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="4"/>
		</button>
		<button name="button5" model="terminal_key" local="1 0 0 0 1 0 0 0 1 512 380 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="5"/>
		</button>
		<button name="button6" model="terminal_key" local="1 0 0 0 1 0 0 0 1 612 380 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="6"/>
		</button>
		<button name="button7" model="terminal_key" local="1 0 0 0 1 0 0 0 1 412 300 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="7"/>
		</button>
		<button name="button8" model="terminal_key" local="1 0 0 0 1 0 0 0 1 512 300 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="8"/>
		</button>
		<button name="button9" model="terminal_key" local="1 0 0 0 1 0 0 0 1 612 300 -20" click_snd="button_click">
			<text name="label" model="frame_80_50" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="9"/>
		</button>
	</resource>
</resources>
