<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The page the main menu is drawn on: turning it in and out is the page_curl model's own
	     "appear" and "disappear". -->
	<resource name="page_rotate" type="scene_resource">
		<object name="rt">
			<render_target name="target" model="page_curl" local="1 0 0 0 1 0 0 0 1 512 384 0"/>
		</object>
	</resource>
</resources>
