<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The name entry, centred over a dimmed screen: a prompt, a one-line entry of at most 16
	     characters on its own field, OK and cancel. It comes in whole, without a fade, so that
	     the menu behind never shows through it; it fades out as it goes. -->
	<resource name="edit_box" type="scene_resource">
		<object name="window_profile_small_q" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -1000">
			<add_motion name="appear" first="1" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="dim" model="screen_dim" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			<geometry name="back" model="box_back"/>
			<text name="text_title" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 90 -1" font_id="1" alignment="cc"/>
			<text name="text_window" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 45 -1" font_id="0" alignment="cc"/>
			<geometry name="field" model="entry_field" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
			<editbox name="edit_box" model="frame_300_32" local="1 0 0 0 1 0 0 0 1 0 0 -2" font_id="0" max_length="16" sound="type_key" alignment="cc"/>
			<button name="ok" model="btn_ok" local="1 0 0 0 1 0 0 0 1 -90 -80 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="button_ok" font_id="1" alignment="cc"/>
			</button>
			<button name="cancel" model="btn_ok" local="1 0 0 0 1 0 0 0 1 90 -80 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="button_cancel" font_id="1" alignment="cc"/>
			</button>
		</object>
	</resource>
</resources>
