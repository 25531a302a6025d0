<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The settings window of the main menu: each control with its word on its left. The
	     settings windows come in whole, so that the menu's buttons never show through them,
	     and fade out as they go. -->
	<resource name="options" type="scene_resource">
		<object name="window_options" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="1" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="options_back"/>
			<text name="title" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 152 -1" text_id="menu_options" font_id="1" alignment="cc"/>
			<slider name="sound" local="1 0 0 0 1 0 0 0 1 60 104 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -175 0 0" text_id="options_sound" font_id="1" alignment="lc"/>
			</slider>
			<slider name="music" local="1 0 0 0 1 0 0 0 1 60 56 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -175 0 0" text_id="options_music" font_id="1" alignment="lc"/>
			</slider>
			<checkbox name="fullscreen" model="chk_box" local="1 0 0 0 1 0 0 0 1 -30 8 -1">
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -85 0 0" text_id="options_fullscreen" font_id="1" alignment="lc"/>
			</checkbox>
			<checkbox name="low_quality" model="chk_box" local="1 0 0 0 1 0 0 0 1 -30 -40 -1">
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -85 0 0" text_id="options_low_quality" font_id="1" alignment="lc"/>
			</checkbox>
			<button name="help" model="btn_wide" local="1 0 0 0 1 0 0 0 1 -120 -94 -2" click_snd="button_click">
				<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_help" font_id="1" alignment="cc"/>
			</button>
			<button name="to_main_menu" model="btn_wide" local="1 0 0 0 1 0 0 0 1 120 -94 -2" click_snd="button_click">
				<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="options_main_menu" font_id="1" alignment="cc"/>
			</button>
			<button name="close" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -148 -2" click_snd="button_click">
				<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="options_close" font_id="1" alignment="cc"/>
			</button>
		</object>
	</resource>
	<!-- The settings window of the game panel, with the same controls. -->
	<resource name="in_game_options" type="scene_resource">
		<object name="window_options" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="1" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="options_back"/>
			<text name="title" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 152 -1" text_id="menu_options" font_id="1" alignment="cc"/>
			<slider name="sound" local="1 0 0 0 1 0 0 0 1 60 104 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -175 0 0" text_id="options_sound" font_id="1" alignment="lc"/>
			</slider>
			<slider name="music" local="1 0 0 0 1 0 0 0 1 60 56 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -175 0 0" text_id="options_music" font_id="1" alignment="lc"/>
			</slider>
			<checkbox name="fullscreen" model="chk_box" local="1 0 0 0 1 0 0 0 1 -30 8 -1">
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -85 0 0" text_id="options_fullscreen" font_id="1" alignment="lc"/>
			</checkbox>
			<checkbox name="low_quality" model="chk_box" local="1 0 0 0 1 0 0 0 1 -30 -40 -1">
				<text name="label" model="frame_200_40" local="1 0 0 0 1 0 0 0 1 -85 0 0" text_id="options_low_quality" font_id="1" alignment="lc"/>
			</checkbox>
			<button name="help" model="btn_wide" local="1 0 0 0 1 0 0 0 1 -120 -94 -2" click_snd="button_click">
				<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="menu_help" font_id="1" alignment="cc"/>
			</button>
			<button name="to_main_menu" model="btn_wide" local="1 0 0 0 1 0 0 0 1 120 -94 -2" click_snd="button_click">
				<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="options_main_menu" font_id="1" alignment="cc"/>
			</button>
			<button name="close" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -148 -2" click_snd="button_click">
				<text name="label" model="frame_200_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="options_close" font_id="1" alignment="cc"/>
			</button>
		</object>
	</resource>
</resources>
