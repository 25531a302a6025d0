<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The workbench seen close: three curios. A press outside desk_bg closes the zoom, as does
	     border/close. -->
	<resource name="location2_desk" type="scene_resource">
		<geometry name="desk_bg" model="desk_bg" local="1 0 0 0 1 0 0 0 1 512 400 -20" background="true" ignore="true"/>
		<geometry name="border" model="zoom_border" local="1 0 0 0 1 0 0 0 1 512 400 -19" ignore="true">
			<button name="close" model="btn_close" local="1 0 0 0 1 0 0 0 1 320 240 -1"/>
		</geometry>
		<!-- A note to read on the desk: the two wall safes' codes. -->
		<geometry name="note_safes" model="note_safes" local="1 0 0 0 1 0 0 0 1 420 540 -28" ignore="true">
			<text name="text" model="frame_190_60" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" alignment="cc" text_id="location2_desk\note_safes" ignore="true"/>
		</geometry>
		<geometry name="box_small" model="box_small" local="1 0 0 0 1 0 0 0 1 380 360 -30" tooltip="true"/>
		<geometry name="laptop" model="laptop" local="1 0 0 0 1 0 0 0 1 540 440 -30" tooltip="true"/>
		<geometry name="jigsaw" model="jigsaw" local="1 0 0 0 1 0 0 0 1 680 320 -30" tooltip="true"/>
	</resource>
</resources>
