<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- One of each widget, for trying them by hand and for the tests: a plain model, a button,
	     a checkbox, a slider with its track and knob, a blinking flash, a label, an edit box, a
	     text button, a pair of menu items and a page that captures what lies on it. -->
	<resource name="widget_test" type="scene_resource">
		<object name="widgets" local="1 0 0 0 1 0 0 0 1 0 0 -500">
			<geometry name="plate" model="cell_64" local="1 0 0 0 1 0 0 0 1 80 700 0"/>
			<button name="button" model="btn_widget" local="1 0 0 0 1 0 0 0 1 200 700 0" click_snd="button_click"/>
			<checkbox name="checkbox" model="chk_widget" local="1 0 0 0 1 0 0 0 1 340 700 0" checked="true"/>
			<!-- The knob stands where the travel starts: the track's left end plus the knob's half width. -->
			<slider name="slider" local="1 0 0 0 1 0 0 0 1 540 700 0" min="0" max="100" cur="30">
				<geometry name="track" model="slider_track" object="tracker"/>
				<geometry name="knob" model="slider_knob" local="1 0 0 0 1 0 0 0 1 -90 0 -1" object="button"/>
			</slider>
			<flash name="flash" model="cell_64" local="1 0 0 0 1 0 0 0 1 760 700 0" random_min="1" random_max="2" visible_time="0.5"/>
			<text name="label" model="frame_300_40" local="1 0 0 0 1 0 0 0 1 200 600 0" font_id="0" alignment="cc" text="Widgets"/>
			<editbox name="entry" model="frame_300_40" local="1 0 0 0 1 0 0 0 1 200 540 0" font_id="0" max_length="16" sound="type_key"/>
			<button_text name="link" model="frame_300_40" local="1 0 0 0 1 0 0 0 1 200 480 0" font_id="0" alignment="cc" text="A text button" color_s="FF80C0FF" fontid_s="1"/>
			<object name="menu" local="1 0 0 0 1 0 0 0 1 200 400 0">
				<menu_item name="first" model="frame_300_40" font_id="0" text="First item" checked="true">
					<geometry name="selection" model="menu_mark" local="1 0 0 0 1 0 0 0 1 0 -20 0"/>
				</menu_item>
				<menu_item name="second" model="frame_300_40" local="1 0 0 0 1 0 0 0 1 0 -50 0" font_id="0" text="Second item">
					<geometry name="selection" model="menu_mark" local="1 0 0 0 1 0 0 0 1 0 -20 0"/>
				</menu_item>
			</object>
			<render_target name="page" model="page_curl" local="1 0 0 0 1 0 0 0 1 512 384 10">
				<geometry name="inside" model="cell_64" local="1 0 0 0 1 0 0 0 1 300 -200 0"/>
			</render_target>
		</object>
	</resource>
</resources>
