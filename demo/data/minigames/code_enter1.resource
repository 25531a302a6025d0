<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- A code panel without a frame: three number wheels show through the window "square"
	     between the two halves of the panel; a click outside the window closes it. Each wheel
	     is a strip of numbers that its "hit<n>" clip rolls to n (0 before its first turn). -->
	<resource name="code_enter1" type="scene_resource">
		<geometry name="band" model="ce1_band" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<geometry name="vall_1" model="code_wheel" motion="m_wheel10" local="1 0 0 0 1 0 0 0 1 432 384 -20">
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<add_motion name="hit7" first="6" last="7" length="0.25"/>
			<add_motion name="hit8" first="7" last="8" length="0.25"/>
			<add_motion name="hit9" first="8" last="9" length="0.25"/>
			<add_motion name="hit10" first="9" last="10" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -60 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -120 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -240 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -360 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n7" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -420 -1" font_id="2" alignment="cc" text="7"/>
			<text name="n8" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -480 -1" font_id="2" alignment="cc" text="8"/>
			<text name="n9" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -540 -1" font_id="2" alignment="cc" text="9"/>
			<text name="n10" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -600 -1" font_id="2" alignment="cc" text="10"/>
		</geometry>
		<geometry name="vall_2" model="code_wheel" motion="m_wheel10" local="1 0 0 0 1 0 0 0 1 512 384 -20">
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<add_motion name="hit7" first="6" last="7" length="0.25"/>
			<add_motion name="hit8" first="7" last="8" length="0.25"/>
			<add_motion name="hit9" first="8" last="9" length="0.25"/>
			<add_motion name="hit10" first="9" last="10" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -60 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -120 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -240 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -360 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n7" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -420 -1" font_id="2" alignment="cc" text="7"/>
			<text name="n8" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -480 -1" font_id="2" alignment="cc" text="8"/>
			<text name="n9" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -540 -1" font_id="2" alignment="cc" text="9"/>
			<text name="n10" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -600 -1" font_id="2" alignment="cc" text="10"/>
		</geometry>
		<geometry name="vall_3" model="code_wheel" motion="m_wheel10" local="1 0 0 0 1 0 0 0 1 592 384 -20">
			<add_motion name="hit1" first="0" last="1" length="0.25"/>
			<add_motion name="hit2" first="1" last="2" length="0.25"/>
			<add_motion name="hit3" first="2" last="3" length="0.25"/>
			<add_motion name="hit4" first="3" last="4" length="0.25"/>
			<add_motion name="hit5" first="4" last="5" length="0.25"/>
			<add_motion name="hit6" first="5" last="6" length="0.25"/>
			<add_motion name="hit7" first="6" last="7" length="0.25"/>
			<add_motion name="hit8" first="7" last="8" length="0.25"/>
			<add_motion name="hit9" first="8" last="9" length="0.25"/>
			<add_motion name="hit10" first="9" last="10" length="0.25"/>
			<text name="n0" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text="0"/>
			<text name="n1" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -60 -1" font_id="2" alignment="cc" text="1"/>
			<text name="n2" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -120 -1" font_id="2" alignment="cc" text="2"/>
			<text name="n3" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -180 -1" font_id="2" alignment="cc" text="3"/>
			<text name="n4" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -240 -1" font_id="2" alignment="cc" text="4"/>
			<text name="n5" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -300 -1" font_id="2" alignment="cc" text="5"/>
			<text name="n6" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -360 -1" font_id="2" alignment="cc" text="6"/>
			<text name="n7" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -420 -1" font_id="2" alignment="cc" text="7"/>
			<text name="n8" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -480 -1" font_id="2" alignment="cc" text="8"/>
			<text name="n9" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -540 -1" font_id="2" alignment="cc" text="9"/>
			<text name="n10" model="frame_48_64" local="1 0 0 0 1 0 0 0 1 0 -600 -1" font_id="2" alignment="cc" text="10"/>
		</geometry>
		<geometry name="cover_top" model="ce1_cover" local="1 0 0 0 1 0 0 0 1 512 591 -40"/>
		<!-- What to do, on the panel: without a frame the game has no description of its own. -->
		<text name="what_to_do" model="frame_650_50" local="1 0 0 0 1 0 0 0 1 512 700 -45" font_id="0" alignment="cc" text_id="minigame\code_enter1"/>
		<!-- How to leave it, on the panel: without a frame it has no close button. -->
		<text name="way_out" model="frame_650_50" local="1 0 0 0 1 0 0 0 1 512 250 -45" font_id="0" alignment="cc" text_id="minigame\code_wheels_leave"/>
		<geometry name="cover_bottom" model="ce1_cover" local="1 0 0 0 1 0 0 0 1 512 177 -40"/>
		<geometry name="square" model="ce1_window" local="1 0 0 0 1 0 0 0 1 512 384 -50"/>
	</resource>
</resources>
