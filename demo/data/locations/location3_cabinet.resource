<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The cabinet opened: the safe (its four symbols are painted on the wall above it), the
	     skull case and the ball tower. No just_close: a press before the objects are picked
	     would close the zoom. -->
	<resource name="location3_cabinet" type="scene_resource">
		<geometry name="cabinet_bg" model="cabinet_bg" local="1 0 0 0 1 0 0 0 1 512 400 -20" background="true" ignore="true"/>
		<geometry name="border" model="zoom_border" local="1 0 0 0 1 0 0 0 1 512 400 -19" ignore="true">
			<button name="close" model="btn_close" local="1 0 0 0 1 0 0 0 1 320 240 -1"/>
		</geometry>
		<!-- The safe's combination on the wall above it, left to right, in the pictures of the
		     safe's dial. -->
		<geometry name="safe_symbols" model="safe_symbols" local="1 0 0 0 1 0 0 0 1 420 520 -25" ignore="true">
			<geometry name="safe_symbol_1" model="safe_symbol_star" local="1 0 0 0 1 0 0 0 1 -84 0 -1" ignore="true"/>
			<geometry name="safe_symbol_2" model="safe_symbol_snowflake" local="1 0 0 0 1 0 0 0 1 -28 0 -1" ignore="true"/>
			<geometry name="safe_symbol_3" model="safe_symbol_sun" local="1 0 0 0 1 0 0 0 1 28 0 -1" ignore="true"/>
			<geometry name="safe_symbol_4" model="safe_symbol_droplet" local="1 0 0 0 1 0 0 0 1 84 0 -1" ignore="true"/>
		</geometry>
		<geometry name="safe_door" model="cabinet_safe" local="1 0 0 0 1 0 0 0 1 420 360 -30" tooltip="true"/>
		<geometry name="skull_case" model="skull_case" local="1 0 0 0 1 0 0 0 1 600 300 -30" tooltip="true"/>
		<geometry name="ball_tower" model="ball_tower" local="1 0 0 0 1 0 0 0 1 660 480 -30" tooltip="true"/>
	</resource>
</resources>
