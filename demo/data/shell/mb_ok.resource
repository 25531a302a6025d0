<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The OK message box, at the screen's centre over a dimmed screen: it comes in whole, so
	     that nothing behind shows through it, and fades out with the motion library's m_fade. -->
	<resource name="mb_ok" type="scene_resource">
		<object name="window_profile_small" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -1000">
			<add_motion name="appear" first="1" last="1" length="0.3"/>
			<add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="dim" model="screen_dim" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			<geometry name="back" model="box_back"/>
			<text name="text_title" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 90 -1" font_id="1" alignment="cc"/>
			<text name="text_window" model="frame_400_120" local="1 0 0 0 1 0 0 0 1 0 5 -1" font_id="0" alignment="ct"/>
			<button name="ok" model="btn_ok" local="1 0 0 0 1 0 0 0 1 0 -80 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="button_ok" font_id="1" alignment="cc"/>
			</button>
		</object>
	</resource>
</resources>
