<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The courtyard. Decor carries ignore="true"; clickable objects start shown only with
	     tooltip="true" (the others wait hidden for the script); the hidden objects of the search
	     carry ispy="true" (feather_1 and feather_2 share one text, so they form one group). The
	     coin lies in front of the cup where they overlap. The curios sit on the garden wall and
	     the ground the background draws, not in its sky. -->
	<resource name="location1" type="scene_resource">
		<geometry name="bg" model="bg_courtyard" local="1 0 0 0 1 0 0 0 1 512 384 100" background="true" ignore="true"/>
		<geometry name="weathervane" model="weathervane" local="1 0 0 0 1 0 0 0 1 860 690 90" ignore="true"/>
		<geometry name="fountain" model="fountain" local="1 0 0 0 1 0 0 0 1 512 190 80" ignore="true">
			<psystem name="spray" particles="spray" mode="parent"/>
		</geometry>
		<character name="bird_a" model="bird_a" local="1 0 0 0 1 0 0 0 1 300 700 85" ignore="true" prob="1" set="birds">
			<animation name="idle" speed="2"/>
		</character>
		<character name="bird_b" model="bird_b" local="1 0 0 0 1 0 0 0 1 380 690 85" ignore="true" prob="3" set="birds"/>
		<geometry name="keeper" model="keeper" local="1 0 0 0 1 0 0 0 1 150 300 50" tooltip="true"/>
		<geometry name="garden_statue" model="garden_statue" local="1 0 0 0 1 0 0 0 1 300 340 50" tooltip="true">
			<light name="statue_glow" model="statue_glow"/>
		</geometry>
		<geometry name="old_well" model="old_well" local="1 0 0 0 1 0 0 0 1 512 330 60" tooltip="true">
			<light name="well_glow" model="well_glow"/>
		</geometry>
		<geometry name="shed_door" model="shed_door" local="1 0 0 0 1 0 0 0 1 760 300 50" tooltip="true"/>
		<geometry name="gate" model="gate" local="1 0 0 0 1 0 0 0 1 930 360 60" tooltip="true">
			<light name="gate_glow" model="gate_glow"/>
		</geometry>
		<geometry name="curio_bag" model="curio_bag" local="1 0 0 0 1 0 0 0 1 50 440 50" tooltip="true"/>
		<geometry name="curio_stone" model="curio_stone" local="1 0 0 0 1 0 0 0 1 660 220 50" tooltip="true"/>
		<geometry name="curio_pane" model="curio_pane" local="1 0 0 0 1 0 0 0 1 660 470 50" tooltip="true"/>
		<geometry name="curio_mosaic" model="curio_mosaic" local="1 0 0 0 1 0 0 0 1 400 470 50" tooltip="true"/>
		<geometry name="niche" model="niche" local="1 0 0 0 1 0 0 0 1 300 470 40"/>
		<geometry name="hook" model="hook" local="1 0 0 0 1 0 0 0 1 300 470 30"/>
		<geometry name="rope_on_well" model="rope_on_well" local="1 0 0 0 1 0 0 0 1 512 420 45"/>
		<geometry name="shed_open" model="shed_open" local="1 0 0 0 1 0 0 0 1 760 300 45"/>
		<geometry name="cup" model="cup" local="1 0 0 0 1 0 0 0 1 420 150 20" ispy="true"/>
		<geometry name="coin" model="coin" local="1 0 0 0 1 0 0 0 1 440 160 10" ispy="true"/>
		<geometry name="feather_1" model="feather" local="1 0 0 0 1 0 0 0 1 600 130 20" ispy="true"/>
		<geometry name="feather_2" model="feather" local="1 0 0 0 1 0 0 0 1 860 160 20" ispy="true"/>
		<geometry name="shell" model="shell" local="1 0 0 0 1 0 0 0 1 100 150 20" ispy="true"/>
		<geometry name="leaf" model="leaf" local="1 0 0 0 1 0 0 0 1 980 110 20" ispy="true"/>
		<geometry name="acorn" model="acorn" local="1 0 0 0 1 0 0 0 1 240 120 20" ispy="true"/>
		<!-- A note to read: the travel bag's tag with its combination. -->
		<geometry name="note_bag" model="note_bag" local="1 0 0 0 1 0 0 0 1 110 545 48" ignore="true">
			<text name="text" model="frame_170_32" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="6" alignment="cc" text_id="location1\note_bag" ignore="true"/>
		</geometry>
		<!-- Where the first search's arrow points: the first line of the list page that the
		     search raises over the panel. -->
		<object name="indian" local="1 0 0 0 1 0 0 0 1 385 90 50" ignore="true"/>
		<!-- Enabled until the keeper has been talked to: while it is, the hint marks her. -->
		<object name="keeper_news" local="1 0 0 0 1 0 0 0 1 150 300 50" ignore="true"/>
	</resource>
</resources>
