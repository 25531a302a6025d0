<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The main menu's title banner with the game's name slides down into place and fades in
	     as it comes; it goes below the menu, whose place is the page's centre. -->
	<resource name="main_menu_appear" type="scene_resource">
		<geometry name="title_banner" model="title_banner" motion="m_slide_down" local="1 0 0 0 1 0 0 0 1 0 256 -10">
			<add_motion name="appear" first="0" last="1" length="0.8"/>
			<text name="title" model="frame_600_120" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="game_title" font_id="22" alignment="cc"/>
		</geometry>
	</resource>
</resources>
