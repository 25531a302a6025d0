<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The settings window of the main menu. -->
	<resource name="options" type="scene_resource">
		<object name="window_options" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="options_back"/>
			<slider name="sound" local="1 0 0 0 1 0 0 0 1 60 150 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
			</slider>
			<slider name="music" local="1 0 0 0 1 0 0 0 1 60 90 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
			</slider>
			<checkbox name="fullscreen" model="chk_box" local="1 0 0 0 1 0 0 0 1 60 30 -1"/>
			<checkbox name="low_quality" model="chk_box" local="1 0 0 0 1 0 0 0 1 60 -30 -1"/>
			<button name="help" model="btn_wide" local="1 0 0 0 1 0 0 0 1 -120 -110 -2" click_snd="button_click"/>
			<button name="to_main_menu" model="btn_wide" local="1 0 0 0 1 0 0 0 1 120 -110 -2" click_snd="button_click"/>
			<button name="close" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -170 -2" click_snd="button_click"/>
		</object>
	</resource>
	<!-- The settings window of the game panel, with the same controls. -->
	<resource name="in_game_options" type="scene_resource">
		<object name="window_options" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 0">
			<add_motion name="appear" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="options_back"/>
			<slider name="sound" local="1 0 0 0 1 0 0 0 1 60 150 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
			</slider>
			<slider name="music" local="1 0 0 0 1 0 0 0 1 60 90 -1" min="0" max="100">
				<geometry name="tracker" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
			</slider>
			<checkbox name="fullscreen" model="chk_box" local="1 0 0 0 1 0 0 0 1 60 30 -1"/>
			<checkbox name="low_quality" model="chk_box" local="1 0 0 0 1 0 0 0 1 60 -30 -1"/>
			<button name="help" model="btn_wide" local="1 0 0 0 1 0 0 0 1 -120 -110 -2" click_snd="button_click"/>
			<button name="to_main_menu" model="btn_wide" local="1 0 0 0 1 0 0 0 1 120 -110 -2" click_snd="button_click"/>
			<button name="close" model="btn_wide" local="1 0 0 0 1 0 0 0 1 0 -170 -2" click_snd="button_click"/>
		</object>
	</resource>
</resources>
