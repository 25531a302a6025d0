<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The name entry: a prompt, a one-line entry of at most 16 characters, OK and cancel. -->
	<resource name="edit_box" type="scene_resource">
		<object name="window_profile_small_q" motion="m_fade" local="1 0 0 0 1 0 0 0 1 312 284 -1000">
			<add_motion name="appear" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="box_back"/>
			<text name="text_title" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 90 -1" font_id="0" alignment="cc"/>
			<text name="text_window" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 45 -1" font_id="0" alignment="cc"/>
			<editbox name="edit_box" model="frame_300_32" local="1 0 0 0 1 0 0 0 1 0 0 -1" font_id="0" max_length="16" sound="type_key" alignment="cc"/>
			<button name="ok" model="btn_ok" local="1 0 0 0 1 0 0 0 1 -90 -80 -2" click_snd="button_click"/>
			<button name="cancel" model="btn_ok" local="1 0 0 0 1 0 0 0 1 90 -80 -2" click_snd="button_click"/>
		</object>
	</resource>
</resources>
