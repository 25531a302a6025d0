<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The players, over the dimmed menu: five name items (so at most five profiles) and the
	     buttons to create, rename and delete a player and to close the window. It comes in
	     whole and fades out. -->
	<resource name="profile_menu" type="scene_resource">
		<object name="window_users" motion="m_fade" local="1 0 0 0 1 0 0 0 1 512 384 -900">
			<add_motion name="appear" first="1" last="1" length="0.3"/><add_motion name="disappear" first="1" last="2" length="0.3"/>
			<geometry name="dim" model="screen_dim" local="1 0 0 0 1 0 0 0 1 0 0 1"/>
			<geometry name="back" model="users_back"/>
			<text name="title" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 0 152 -1" text_id="menu_players" font_id="1" alignment="cc"/>
			<menu_item name="user_text_0" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 112 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 0.5"/>
			</menu_item>
			<menu_item name="user_text_1" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 78 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 0.5"/>
			</menu_item>
			<menu_item name="user_text_2" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 44 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 0.5"/>
			</menu_item>
			<menu_item name="user_text_3" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 10 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 0.5"/>
			</menu_item>
			<menu_item name="user_text_4" model="frame_240_32" local="1 0 0 0 1 0 0 0 1 0 -24 -1" font_id="0" alignment="cc">
				<geometry name="selection" model="selection_bar" local="1 0 0 0 1 0 0 0 1 0 0 0.5"/>
			</menu_item>
			<button name="create" model="btn_ok" local="1 0 0 0 1 0 0 0 1 -90 -78 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="players_new" font_id="1" alignment="cc"/>
			</button>
			<button name="rename" model="btn_ok" local="1 0 0 0 1 0 0 0 1 90 -78 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="players_rename" font_id="1" alignment="cc"/>
			</button>
			<button name="delete" model="btn_ok" local="1 0 0 0 1 0 0 0 1 -90 -134 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="players_delete" font_id="1" alignment="cc"/>
			</button>
			<button name="ok" model="btn_ok" local="1 0 0 0 1 0 0 0 1 90 -134 -2" click_snd="button_click">
				<text name="label" model="frame_160_44" local="1 0 0 0 1 0 0 0 1 0 0 -1" text_id="button_ok" font_id="1" alignment="cc"/>
			</button>
		</object>
	</resource>
</resources>
