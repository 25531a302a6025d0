<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The players: five name items (so at most five profiles) and the buttons to create,
	     rename and delete a player and to close the window. -->
	<resource name="profile_menu" type="scene_resource">
		<object name="window_users" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -900">
			<add_motion name="appear" first="0" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="back" model="users_back"/>
			<menu_item name="user_text_0" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 170 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			</menu_item>
			<menu_item name="user_text_1" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 125 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			</menu_item>
			<menu_item name="user_text_2" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 80 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			</menu_item>
			<menu_item name="user_text_3" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 35 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			</menu_item>
			<menu_item name="user_text_4" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 -10 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			</menu_item>
			<button name="create" model="btn_ok" local="1 0 0 0 1 0 0 0 1 -120 -110 -2" click_snd="button_click"/>
			<button name="rename" model="btn_ok" local="1 0 0 0 1 0 0 0 1 60 -110 -2" click_snd="button_click"/>
			<button name="delete" model="btn_ok" local="1 0 0 0 1 0 0 0 1 -120 -170 -2" click_snd="button_click"/>
			<button name="ok" model="btn_ok" local="1 0 0 0 1 0 0 0 1 60 -170 -2" click_snd="button_click"/>
		</object>
	</resource>
</resources>
