<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The observatory. The telescope waits for the star chart from the cabinet; the secret
	     door behind it stays hidden to the end. Six kinds of clutter carry ispy="true": the
	     search asks for three of them, drawn at random. -->
	<resource name="location3" type="scene_resource">
		<geometry name="bg" model="bg_observatory" local="1 0 0 0 1 0 0 0 1 512 384 100" background="true" ignore="true"/>
		<geometry name="telescope" model="telescope" local="1 0 0 0 1 0 0 0 1 512 470 50" tooltip="true">
			<light name="telescope_glow" model="telescope_glow"/>
		</geometry>
		<geometry name="globe_stand" model="globe_stand" local="1 0 0 0 1 0 0 0 1 180 330 50" tooltip="true"/>
		<geometry name="periscope_tube" model="periscope_tube" local="1 0 0 0 1 0 0 0 1 330 560 50" tooltip="true"/>
		<geometry name="star_table" model="star_table" local="1 0 0 0 1 0 0 0 1 720 280 50" tooltip="true"/>
		<geometry name="stone_heads" model="stone_heads" local="1 0 0 0 1 0 0 0 1 880 520 50" tooltip="true"/>
		<geometry name="cabinet" model="cabinet" local="1 0 0 0 1 0 0 0 1 140 600 50" tooltip="true">
			<light name="cabinet_glow" model="cabinet_glow"/>
		</geometry>
		<geometry name="door_secret" model="door_secret" local="1 0 0 0 1 0 0 0 1 512 470 55"/>
		<geometry name="map_scroll" model="map_scroll" local="1 0 0 0 1 0 0 0 1 300 160 20" ispy="true"/>
		<geometry name="quill" model="quill" local="1 0 0 0 1 0 0 0 1 420 200 20" ispy="true"/>
		<geometry name="candle" model="candle" local="1 0 0 0 1 0 0 0 1 600 170 20" ispy="true"/>
		<geometry name="compass" model="compass" local="1 0 0 0 1 0 0 0 1 760 160 20" ispy="true"/>
		<geometry name="hourglass" model="hourglass" local="1 0 0 0 1 0 0 0 1 900 200 20" ispy="true"/>
		<geometry name="lens_cap" model="lens_cap" local="1 0 0 0 1 0 0 0 1 220 200 20" ispy="true"/>
		<!-- The end of the story, shown over everything after the last words: "The End", a
		     line, the credits and what a click does. -->
		<geometry name="the_end" model="the_end_sky" local="1 0 0 0 1 0 0 0 1 512 384 2" ignore="true" visible="false">
			<text name="title" model="frame_600_60" local="1.5 0 0 0 1.5 0 0 0 1 0 180 -1" text_id="the_end_title" font_id="22" alignment="cc" ignore="true"/>
			<text name="line" model="frame_600_40" local="1 0 0 0 1 0 0 0 1 0 80 -1" text_id="the_end_line" font_id="0" alignment="cc" ignore="true"/>
			<text name="credits" model="frame_600_100" local="1 0 0 0 1 0 0 0 1 0 -50 -1" text_id="the_end_credits" font_id="0" alignment="cc" ignore="true"/>
			<text name="prompt" model="frame_600_40" local="1 0 0 0 1 0 0 0 1 0 -230 -1" text_id="the_end_prompt" font_id="1" alignment="cc" ignore="true"/>
		</geometry>
	</resource>
</resources>
