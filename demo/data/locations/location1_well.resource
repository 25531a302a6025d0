<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- Looking down the well: a press outside well_bg closes the zoom, as does border/close. -->
	<resource name="location1_well" type="scene_resource">
		<geometry name="well_bg" model="well_bg" local="1 0 0 0 1 0 0 0 1 512 400 -20" background="true" ignore="true"/>
		<geometry name="border" model="well_border" local="1 0 0 0 1 0 0 0 1 512 400 -19" ignore="true">
			<button name="close" model="btn_close" local="1 0 0 0 1 0 0 0 1 320 240 -1"/>
		</geometry>
		<geometry name="dirty_key" model="dirty_key" local="1 0 0 0 1 0 0 0 1 420 360 -30" tooltip="true"/>
		<geometry name="vent" model="vent" local="1 0 0 0 1 0 0 0 1 620 460 -30" tooltip="true"/>
		<psystem name="drip" particles="spray" local="1 0 0 0 1 0 0 0 1 512 600 -25" ignore="true"/>
	</resource>
</resources>
