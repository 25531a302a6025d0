<?xml version="1.0" encoding="UTF-8"?>
<resources>
	<!-- The loading screen: the bar grows from nothing to its full width over the motion
	     "loading", which the loading window drives as far as the game's windows are built. The
	     bar and its line appear once the last logo, which fades out as this window comes, has
	     gone (its "disappear" lasts 0.5 s), so the logo is never seen over them. -->
	<resource name="game_loading" type="scene_resource">
		<geometry name="bg" model="logo_bg" local="1 0 0 0 1 0 0 0 1 512 384 10"/>
		<object name="panel" motion="m_fade_in_late">
			<add_motion name="appear" first="0" last="2" length="1.0"/>
			<geometry name="bar_frame" model="loading_bar_frame" local="1 0 0 0 1 0 0 0 1 512 200 0"/>
			<geometry name="bar" model="loading_bar" motion="m_grow_x" local="1 0 0 0 1 0 0 0 1 512 200 -1">
				<add_motion name="loading" first="0" last="1" length="3.0"/>
			</geometry>
			<text name="label" model="frame_400_40" local="1 0 0 0 1 0 0 0 1 512 260 -1" text_id="loading_text" font_id="1" alignment="cc"/>
		</object>
	</resource>
</resources>
