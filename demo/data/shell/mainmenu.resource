<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The title screen, drawn into the page-turn background's render target, which stands at
	     the screen's centre: places are given from there. The picture behind the buttons
	     carries the menu's clips; each button carries its word. -->
	<resource name="mainmenu" type="scene_resource">
		<geometry name="menu_picture" model="menu_bg" motion="m_fade" local="1 0 0 0 1 0 0 0 1 0 0 20">
			<add_motion name="appear" first="0" last="1" length="0.4"/><add_motion name="start" first="0" last="1" length="0.5"/><add_motion name="game_start" first="1" last="2" length="0.6"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
		</geometry>
		<!-- Fading the menu out (while the options window is open) dims the whole page, its title
		     banner too, behind that window; fading it in clears the page again. Each showing starts
		     clear. -->
		<geometry name="shade" model="screen_dim" motion="m_fade" local="1 0 0 0 1 0 0 0 1 0 0 -20">
			<add_motion name="start" first="2" last="2" length="0"/><add_motion name="fade_out" first="0" last="1" length="0.3"/><add_motion name="fade_in" first="1" last="2" length="0.3"/>
		</geometry>
		<button name="start" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 86 -2" click_snd="button_click">
			<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_start" font_id="1" alignment="cc"/>
		</button>
		<button name="options" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 26 -2" click_snd="button_click">
			<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_options" font_id="1" alignment="cc"/>
		</button>
		<button name="text_profile_select" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -34 -2" click_snd="button_click">
			<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_players" font_id="1" alignment="cc"/>
		</button>
		<button name="high_score" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -94 -2" click_snd="button_click">
			<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_high_scores" font_id="1" alignment="cc"/>
		</button>
		<button name="help" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -154 -2" click_snd="button_click">
			<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_help" font_id="1" alignment="cc"/>
		</button>
		<button name="quit" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -214 -2" click_snd="button_click">
			<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_quit" font_id="1" alignment="cc"/>
		</button>
		<text name="text_profile_welcome" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 176 -1" font_id="1" alignment="cc"/>
		<object name="main_menu_back" local="1 0 0 0 1 0 0 0 1 0 0 -3">
			<button_text name="start" model="frame_240_32" text_id="menu_play" local="1 0 0 0 1 0 0 0 1 -372 -274 -2" font_id="0" alignment="cc" color_s="FF80C0FF" fontid_s="1" fontid_n="0"/>
			<button_text name="options" model="frame_240_32" text_id="menu_options" local="1 0 0 0 1 0 0 0 1 -122 -274 -2" font_id="0" alignment="cc" color_s="FF80C0FF" fontid_s="1" fontid_n="0"/>
			<button_text name="quit" model="frame_240_32" text_id="menu_quit" local="1 0 0 0 1 0 0 0 1 128 -274 -2" font_id="0" alignment="cc" color_s="FF80C0FF" fontid_s="1" fontid_n="0"/>
			<button_text name="text_profile_select" model="frame_240_32" text_id="menu_credits" local="1 0 0 0 1 0 0 0 1 378 -274 -2" font_id="0" alignment="cc" color_s="FF80C0FF" fontid_s="1" fontid_n="0"/>
		</object>
	</resource>
</resources>
