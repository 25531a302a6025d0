<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The main menu's credits: the night sky of the films with the lines rolling up through
	     the screen over the film's "movie" clip. -->
	<resource name="credits" type="scene_resource">
		<geometry name="sky" model="movie_sky" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		<text name="roll" model="frame_400_120" motion="m_slide_up" local="1 0 0 0 1 0 0 0 1 512 384 -1" text_id="credits_roll" font_id="1" alignment="cc">
			<add_motion name="movie" first="0" last="2" length="12.0"/>
		</text>
	</resource>
</resources>
