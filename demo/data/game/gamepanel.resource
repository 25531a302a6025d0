<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The game panel: a bar along the bottom of the screen (y 0..110) with the hint, menu,
	     map and objectives buttons, each with its word drawn into its picture (so that what
	     covers the panel covers the word too), and the inventory row; the objectives
	     panel and the diary page with the hidden-object list above it. No "appear" clip: the
	     charge clip "hint" plays for up to 50 s after a hint and would hold the panel in its
	     appear state. -->
	<resource name="gamepanel" type="scene_resource">
		<object name="bar" motion="m_slide_up">
			<add_motion name="start" first="0" last="1" length="0.4"/>
			<add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="panel_bar" local="1 0 0 0 1 0 0 0 1 512 55 10"/>
		</object>
		<button name="hint_button" model="panel_hint" local="1 0 0 0 1 0 0 0 1 960 55 0">
			<geometry name="lamp" model="hint_lamp" local="1 0 0 0 1 0 0 0 1 0 9 -1"/>
			<geometry name="charge" model="hint_charge" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 0 -40 -1">
				<add_motion name="hint" first="0" last="1" length="1"/>
			</geometry>
			<geometry name="glow_ring" model="glow_ring" motion="m_pulse" local="1 0 0 0 1 0 0 0 1 0 0 2">
				<add_motion name="glow" first="0" last="2" length="0.6"/>
			</geometry>
		</button>
		<button name="menu_button" model="panel_menu" local="1 0 0 0 1 0 0 0 1 48 55 0" click_snd="button_click"/>
		<button name="room_button" model="panel_map" local="1 0 0 0 1 0 0 0 1 128 55 0" click_snd="button_click"/>
		<object name="button_aims_back" local="1 0 0 0 1 0 0 0 1 208 55 0">
			<button name="aims" model="panel_goals" click_snd="button_click"/>
		</object>
		<object name="objectives" motion="m_fade" visible="false" local="1 0 0 0 1 0 0 0 1 512 420 -5">
			<add_motion name="obj_show" first="0" last="1" length="0.3"/>
			<add_motion name="obj_hide" first="1" last="2" length="0.3"/>
			<geometry name="back" model="objectives_back"/>
			<object name="objectives_02">
				<text name="text_aim_0" model="frame_300_40" font_id="10" alignment="cc"/>
			</object>
			<object name="objectives_01">
				<text name="text_aim_0" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 25 -1"/>
				<text name="text_aim_1" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 -25 -1"/>
			</object>
			<object name="objectives_03">
				<text name="text_aim_0" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 50 -1"/>
				<text name="text_aim_1" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
				<text name="text_aim_2" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 -50 -1"/>
			</object>
			<object name="objectives_00">
				<text name="text_aim_0" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 75 -1"/>
				<text name="text_aim_1" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 25 -1"/>
				<text name="text_aim_2" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 -25 -1"/>
				<text name="text_aim_3" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 -75 -1"/>
			</object>
			<object name="objectives_04">
				<text name="text_aim_0" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 100 -1"/>
				<text name="text_aim_1" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 50 -1"/>
				<text name="text_aim_2" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 0 -1"/>
				<text name="text_aim_3" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 -50 -1"/>
				<text name="text_aim_4" model="frame_300_40" font_id="10" alignment="cc" local="1 0 0 0 1 0 0 0 1 0 -100 -1"/>
			</object>
		</object>
		<!-- The newest objective, on its plate at the top of the screen: above every puzzle's
		     frame, and behind the frames and the dialogues, which share its layer and lie
		     nearer. The plate shows only while there is a line. -->
		<text name="text_aim" model="frame_400_28" font_id="10" alignment="cc" motion="m_fade_in" local="1 0 0 0 1 0 0 0 1 512 741 20">
			<add_motion name="task" first="0" last="1" length="0.5"/>
			<geometry name="back" model="aim_plate" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
		</text>
		<!-- The stars only flash: disabled, they take no click from what lies beneath them. -->
		<flash name="marvela_get_aim" model="star" manual="true" enabled="false" local="1 0 0 0 1 0 0 0 1 300 741 19"/>
		<flash name="marvela_solve_aim" model="star" manual="true" enabled="false" local="1 0 0 0 1 0 0 0 1 724 741 19"/>
		<geometry name="hint_fx" model="hint_ring" local="1 0 0 0 1 0 0 0 1 -1000 -1000 100"/>
		<geometry name="hint_fx_2" model="hint_ring" local="1 0 0 0 1 0 0 0 1 -1000 -1000 100"/>
		<object name="clothes" local="1 0 0 0 1 0 0 0 1 282 55 0">
			<geometry name="badge_courtyard" model="badge_courtyard" visible="false" location1="true"/>
			<geometry name="lantern_icon" model="lantern_icon" visible="false" location2="true"/>
			<geometry name="star_pin" model="star_pin" visible="false" location3="true"/>
		</object>
		<object name="slots_parent" motion="m_slide_down" local="1 0 0 0 1 0 0 0 1 340 55 0">
			<add_motion name="ispy_open" first="1" last="2" length="0.5"/>
			<add_motion name="ispy_close" first="0" last="1" length="0.5"/>
			<inventory name="inventory_0" model="cell_64" local="1 0 0 0 1 0 0 0 1 0 0 0"><text name="count" model="frame_64_16" font_id="6" alignment="rt" local="1 0 0 0 1 0 0 0 1 0 -24 -1"/></inventory>
			<inventory name="inventory_1" model="cell_64" local="1 0 0 0 1 0 0 0 1 80 0 0"><text name="count" model="frame_64_16" font_id="6" alignment="rt" local="1 0 0 0 1 0 0 0 1 0 -24 -1"/></inventory>
			<inventory name="inventory_2" model="cell_64" local="1 0 0 0 1 0 0 0 1 160 0 0"><text name="count" model="frame_64_16" font_id="6" alignment="rt" local="1 0 0 0 1 0 0 0 1 0 -24 -1"/></inventory>
			<inventory name="inventory_3" model="cell_64" local="1 0 0 0 1 0 0 0 1 240 0 0"><text name="count" model="frame_64_16" font_id="6" alignment="rt" local="1 0 0 0 1 0 0 0 1 0 -24 -1"/></inventory>
			<inventory name="inventory_4" model="cell_64" local="1 0 0 0 1 0 0 0 1 320 0 0"><text name="count" model="frame_64_16" font_id="6" alignment="rt" local="1 0 0 0 1 0 0 0 1 0 -24 -1"/></inventory>
			<inventory name="inventory_5" model="cell_64" local="1 0 0 0 1 0 0 0 1 400 0 0"><text name="count" model="frame_64_16" font_id="6" alignment="rt" local="1 0 0 0 1 0 0 0 1 0 -24 -1"/></inventory>
		</object>
		<object name="diary" motion="m_rise_and_sink" visible="true" local="1 0 0 0 1 0 0 0 1 0 0 0">
			<add_motion name="ispy_open" first="0" last="1" length="0.5"/>
			<add_motion name="ispy_close" first="1" last="2" length="0.5"/>
			<object name="lines_parent" visible="false">
				<geometry name="page" model="diary_page" local="1 0 0 0 1 0 0 0 1 620 55 5"/>
				<text name="text_items_0" model="frame_200_24" font_id="10" alignment="lc" local="1 0 0 0 1 0 0 0 1 470 90 0"><geometry name="strike" model="strike"/></text>
				<text name="text_items_1" model="frame_200_24" font_id="10" alignment="lc" local="1 0 0 0 1 0 0 0 1 470 60 0"><geometry name="strike" model="strike"/></text>
				<text name="text_items_2" model="frame_200_24" font_id="10" alignment="lc" local="1 0 0 0 1 0 0 0 1 470 30 0"><geometry name="strike" model="strike"/></text>
				<text name="text_items_3" model="frame_200_24" font_id="10" alignment="lc" local="1 0 0 0 1 0 0 0 1 720 90 0"><geometry name="strike" model="strike"/></text>
				<text name="text_items_4" model="frame_200_24" font_id="10" alignment="lc" local="1 0 0 0 1 0 0 0 1 720 60 0"><geometry name="strike" model="strike"/></text>
				<text name="text_items_5" model="frame_200_24" font_id="10" alignment="lc" local="1 0 0 0 1 0 0 0 1 720 30 0"><geometry name="strike" model="strike"/></text>
			</object>
		</object>
		<!-- where the search's help points: the hint button, which hides its ring -->
		<geometry name="help_hint" model="ring_48" local="1 0 0 0 1 0 0 0 1 960 55 3"/>
	</resource>
</resources>
