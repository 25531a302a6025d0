<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The workshop. It starts in the dark: the lantern's light (a black picture with a clear
	     disc, in front of everything) follows the cursor until the fuse box is mended. The
	     gears turn once the machine runs; they are decor, and the script enables them to mark
	     that it runs. The four parts of the picture search carry ispy="true". -->
	<resource name="location2" type="scene_resource">
		<geometry name="bg" model="bg_workshop" local="1 0 0 0 1 0 0 0 1 512 384 100" background="true" ignore="true"/>
		<geometry name="lantern_light" model="lantern_light" local="1 0 0 0 1 0 0 0 1 512 384 5" ignore="true"/>
		<geometry name="workbench_lamp" model="workbench_lamp" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 250 400 60" ignore="true">
			<add_motion name="lamp_on" first="0" last="1" length="0.8"/>
		</geometry>
		<geometry name="gears" model="gears_big" motion="m_spin" local="1 0 0 0 1 0 0 0 1 620 560 60" ignore="true" enable="false">
			<add_motion name="gears_turn" first="0" last="4" length="2.0"/>
		</geometry>
		<geometry name="fuse_box" model="fuse_box" local="1 0 0 0 1 0 0 0 1 80 460 50" tooltip="true">
			<light name="fuse_glow" model="fuse_glow"/>
		</geometry>
		<geometry name="desk" model="desk" local="1 0 0 0 1 0 0 0 1 250 260 50" tooltip="true"/>
		<geometry name="blackboard" model="blackboard" local="1 0 0 0 1 0 0 0 1 430 600 55" tooltip="true">
			<text name="code" model="frame_160_40" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="2" alignment="cc" text_id="location2\blackboard_code"/>
		</geometry>
		<geometry name="machine" model="machine" local="1 0 0 0 1 0 0 0 1 640 330 50" tooltip="true"/>
		<geometry name="keypad_door" model="keypad_door" local="1 0 0 0 1 0 0 0 1 880 360 50" tooltip="true"/>
		<geometry name="telephone" model="telephone" local="1 0 0 0 1 0 0 0 1 80 250 50" tooltip="true"/>
		<geometry name="organ_pipes" model="organ_pipes" local="1 0 0 0 1 0 0 0 1 800 620 50" tooltip="true"/>
		<geometry name="music_box" model="music_box" local="1 0 0 0 1 0 0 0 1 960 620 50" tooltip="true"/>
		<geometry name="wall_safe_a" model="wall_safe" local="1 0 0 0 1 0 0 0 1 700 700 50" tooltip="true"/>
		<geometry name="wall_safe_b" model="wall_safe" local="1 0 0 0 1 0 0 0 1 560 690 50" tooltip="true"/>
		<geometry name="gear_slot" model="gear" local="1 0 0 0 1 0 0 0 1 640 330 45"/>
		<geometry name="door_open" model="door_open" local="1 0 0 0 1 0 0 0 1 880 360 45"/>
		<!-- A note to read, pinned above the lamp: the code of the small box on the workbench,
		     and that the safes' codes lie there too. -->
		<geometry name="note_box" model="note_box" local="1 0 0 0 1 0 0 0 1 335 505 52" ignore="true">
			<text name="text" model="frame_386_56" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="location2\note_box" ignore="true"/>
		</geometry>
		<geometry name="spring" model="spring" local="1 0 0 0 1 0 0 0 1 180 160 20" ispy="true"/>
		<geometry name="bolt" model="bolt" local="1 0 0 0 1 0 0 0 1 420 150 20" ispy="true"/>
		<geometry name="valve_wheel" model="valve_wheel" local="1 0 0 0 1 0 0 0 1 560 170 20" ispy="true"/>
		<geometry name="gauge" model="gauge" local="1 0 0 0 1 0 0 0 1 980 180 20" ispy="true"/>
	</resource>
	<!-- The picture list of the workshop's search: the pictures carry the names of the objects
	     to find and stay hidden until each is found; the page behind them and the faded
	     pictures on it, which show a person what to look for, are no pictures of the list. -->
	<resource name="l2_parts" type="scene_resource">
		<geometry name="page" model="diary_page" local="1 0 0 0 1 0 0 0 1 620 55 5" background="true"/>
		<geometry name="spring_hint" model="spring_hint" local="1 0 0 0 1 0 0 0 1 500 55 2" background="true"/>
		<geometry name="bolt_hint" model="bolt_hint" local="1 0 0 0 1 0 0 0 1 580 55 2" background="true"/>
		<geometry name="valve_wheel_hint" model="valve_wheel_hint" local="1 0 0 0 1 0 0 0 1 660 55 2" background="true"/>
		<geometry name="gauge_hint" model="gauge_hint" local="1 0 0 0 1 0 0 0 1 740 55 2" background="true"/>
		<geometry name="spring" model="spring" local="1 0 0 0 1 0 0 0 1 500 55 0"/>
		<geometry name="bolt" model="bolt" local="1 0 0 0 1 0 0 0 1 580 55 0"/>
		<geometry name="valve_wheel" model="valve_wheel" local="1 0 0 0 1 0 0 0 1 660 55 0"/>
		<geometry name="gauge" model="gauge" local="1 0 0 0 1 0 0 0 1 740 55 0"/>
	</resource>
</resources>
